#pragma once

// Everything that a screen is built from.

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/scenes.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/loop/timers.h"
#include "engine/loop/tween.h"
#include "engine/widgets/scrollView.h"
#include "ui/loader.h"
#include "ui/module/button.h"
#include "ui/module/checkBox.h"
#include "ui/module/cusScrollView.h"
#include "ui/module/inputField.h"
#include "ui/module/maskLayer.h"
#include "ui/module/multiText.h"
#include "ui/module/progress.h"
#include "ui/module/sliderBar.h"
#include "ui/module/sprite9Image.h"
#include "ui/module/strokeText.h"
