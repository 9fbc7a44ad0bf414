// The scene that the tests of code patches deliver as a shared library.

#include "engine/display/text.h"
#include "gamelib/navigation.h"

namespace tavorin {
namespace {

class PatchedView final : public View<> {
    void create() override { add(newText("新版"), screen::center); }
};

const SceneEntry<PatchedView> entry{"test.patchedView"};

}  // namespace
}  // namespace tavorin
