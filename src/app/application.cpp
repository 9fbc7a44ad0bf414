/*
 * Builds the client's modules as one block, connects them and starts the launch. The constructor
 * sets the platform defaults, makes the modules, links their events and then opens the launch
 * screen, because the later steps reach the modules through free functions such as `sdk()`. From
 * there the channel decides: completed initialisation finishes the launch screen, which opens the
 * login, while a failed version check shows the forced update instead.
 */
#include "app/application.h"

#include "app/forcedUpdate.h"
#include "app/launchScreen.h"
#include "data/clientData.h"
#include "data/runtimeData.h"
#include "data/serverData.h"
#include "data/storageData.h"
#include "engine/audio/audio.h"
#include "gamelib/cache/gFileCache.h"
#include "gamelib/cache/gImgCache.h"
#include "gamelib/gColor.h"
#include "gamelib/gDebug.h"
#include "gamelib/gGuide.h"
#include "gamelib/gHint.h"
#include "gamelib/gMusic.h"
#include "gamelib/gReq.h"
#include "gamelib/navigation.h"
#include "gamelib/netScreen.h"
#include "hotModel/hotMod.h"
#include "model/userModel.h"
#include "scene/default/routeViewModel.h"
#include "sdks/model/sdkui.h"
#include "sdks/sdk.h"
#include "sdks/sdkScreen.h"
#include "tools/animations.h"
#include "tools/downloadMod.h"
#include "util/fightRandom.h"

namespace tavorin {
namespace {

/// The defaults that every screen relies on.
void adjustPlatform() {
    // A device that reports no API level counts as 19 and so gets the immersive bars; level 18
    // gets the low profile.
    constexpr int firstImmersiveAndroid = 19;
    fonts().defaultColor = gColor::lightWhite;
    device().isStatusBarHidden = true;
    device().audioMixMode = AudioMixMode::ambient;
    const bool isOldAndroid = device().facts().androidApiLevel.value_or(firstImmersiveAndroid) < firstImmersiveAndroid;
    device().systemBars = isOldAndroid ? SystemBars::lowProfile : SystemBars::immersiveSticky;
}

}  // namespace

/// In start-up order. Those with a layer on the stage stack it in this order too.
struct Application::Modules {
    Modules(const Settings& settings, NativeBridge bridge)
        : patches(settings), store(settings.codec()), runtime(settings), channel(std::move(bridge)) {}

    // Members are constructed from top to bottom and destroyed in reverse, so `channel` is made
    // last and goes first. Moving a line changes both orders.
    HotMod patches;
    FightRandom fightRandom;
    GameClock clock;
    StorageData store;
    RuntimeData runtime;
    Debug debug;
    Music music;
    animations::Sounds animationSounds{[](std::string_view name) { gMusic().playEffect(name); }};
    DownloadQueue downloads;
    FileCache fileCache;
    ClientData clientData;
    ServerData serverData;
    UserModel user;
    Guide guide;
    Hints hints;
    NetScreen netScreen;
    Net net;
    Requests requests;
    SdkScreen channelScreen;
    Sdk channel;
};

Application::Application(const Settings& settings, NativeBridge bridge) {
    adjustPlatform();
    modules_ = std::make_unique<Modules>(settings, std::move(bridge));
    connectModules();
    launch();
    gImgCache::init();
}

// The stage is cleared while the modules still exist. After this body `modules_` is destroyed
// before `engine_`, which is declared first.
Application::~Application() {
    engine_.clearStage();
    endLife();
}

void Application::connectModules() {
    sdk().showOwnLogin = {*this, sdkui::showView};
    gNet().resync = {*this, login::catchUpWithServer};
    // The time zone may have changed while the client was in the background, so it is read again
    // before the server's time is requested.
    systemEvents().resume.connect({*this, [] {
                                       timelib::initTimeZone();
                                       gReq().initServerTime();
                                   }});
    // The guide's progress is read from the user's data when the signal fires, so that data must
    // be filled in before `roleEntered`.
    userModel().roleEntered.connect({*this, [] {
                                         gFileCache().initActiveZipPathCache();
                                         gFileCache().initWelfareZipPathCache();
                                         gGuide().setHadDoneGuideID(userModel().data.hadDoneGuideID);
                                         gHint().init();
                                     }});
}

// Both channel callbacks are set before `init`, so that the channel finds them however soon it
// answers.
void Application::launch() {
    const Action openLogin{*this,
                           [] { gFunc::gotoScene("default.loginView", {.isAutoLogin = true, .noGetRoute = true}); }};
    const auto screen = stage().add(make<LaunchScreen>(openLogin));
    sdk().setSdkInitComplete({*screen, [screen] { screen->finish(); }});
    // The check holds the screen weakly, since the screen may have removed itself by then. A
    // client whose version equals `newest` still passes.
    sdk().setCheckVersion({*this, [screen = Weak(*screen)](double newest) {
                               if (RuntimeData::ver >= newest) return true;
                               if (screen) screen->hideLoading();
                               showForcedUpdate();
                               return false;
                           }});

    // On iOS the route comes first, so that its review switch reaches the channel.
    if (runtimeData().isIOS()) {
        sdk().requestRouteData({*this, [] { sdk().init(); }});
    } else {
        sdk().init();
    }
}

}  // namespace tavorin
