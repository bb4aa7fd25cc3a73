#include "app/web/WebPage.h"

#include <cstdint>
#include <string>

#include "app/App.h"
#include "platform/DebugLog.h"
#include "platform/GameTime.h"
#include "platform/audio/SoundOutput.h"
#include "platform/web/ContentPackage.h"
#include "platform/web/FetchTransport.h"
#include "platform/web/LocalStoragePreferenceBackend.h"
#include "platform/web/WebAudioUnlock.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebStoreHandover.h"

namespace {

// The page has no file system: the log is the console's, the events stay in memory until the
// live client stores them, the lasting state is in browser storage.
AppOptions webOptions() {
    AppOptions o;
    o.dataDir = "/data";
    o.dataFiles = false;
    return o;
}

constexpr uint64_t kSoundStartFrame = 2;

}  // namespace

int runWebPage(WebTestTools testTools) {
    // Static: they must outlive main(), which returns while the page keeps the loop going.
    // The content first: the app reports an empty package as it starts (no levels, no shop).
    std::string damaged;
    const bool packaged = ts::mountContentPackage(damaged);
    static App app(webOptions(), ts::kContentMount);
    if (!packaged) {
        app.engine().log().setEcho(true);  // on the console before the faults it causes
        app.engine().log().error("The content package is damaged (" + damaged + "); the game starts without it");
    }
    static ts::WebPlatform platform(app.engine());
    if (!platform.start()) return 1;
    app.setStoreOpener([](const std::string&, std::unique_ptr<ts::PreferenceBackend>& store) {
        store = std::make_unique<ts::LocalStoragePreferenceBackend>();
        return std::string();
    });
    // The live server, when the page's live.json beside it names one.
    app.setLiveTransport(std::make_unique<ts::FetchTransport>());
    if (const std::string why = app.start(); !why.empty()) {
        ts::WebPlatform::showError(("The game could not start: " + why).c_str());
        return 2;
    }

    static WebFrameHooks tools;
    if (testTools) tools = testTools(app);
    platform.setFrameHooks(tools.before, [] {
        if (tools.after) tools.after();
        // The page's audio and the synthesis take a tenth of a second: after the first picture
        // is on screen, so the loading screen does not wait for them.
        if (app.engine().time().frameCount() == kSoundStartFrame) {
            ts::startSound(app.engine(), false);
            ts::resumeAudioOnGestures();
        }
    });
    ts::installStoreHandover(app.engine());

    platform.run();
    return 0;
}
