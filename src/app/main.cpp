/*
 * Starts the game from the command line without the program name. The native main passes
 * everything to RunApp, while the web main initialises an App, installs the answerer for page
 * queries, and then either runs a play script to its end and reports the result or hands Frame to
 * the browser loop.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"

#ifdef FIVEROOMS_HAVE_WEB
#include "app/PageQueries.h"
#include "platform/web/WebBackend.h"

// In the page the app outlives main: the browser's main loop runs its frames afterwards.
int main(int argc, char** argv) {
    // Static storage keeps the app alive after main returns and lets the lambdas below use it
    // without a capture.
    static App app;
    if (!app.Init(std::vector<std::string>(argv + 1, argv + argc))) {
        SetBrowserScriptResult(app.exitCode(), "the game did not start (see the log)");
        return app.exitCode();
    }
    SetBrowserQuery([](const std::string& kind, const std::string& arg) {
        std::string answer = AnswerPageQuery(*app.engine(), kind, arg);
        if (kind == "point" && !answer.empty()) {
            // The page taps in CSS pixels.
            float x = 0, y = 0;
            // An answer that does not parse as two numbers is returned unconverted.
            if (std::sscanf(answer.c_str(), "%f %f", &x, &y) == 2) {
                const Vec2 css = CanvasToCssPixels({x, y});
                answer = std::to_string(css.x) + " " + std::to_string(css.y);
            }
        }
        return answer;
    });
    if (app.hasScript()) {
        SetBrowserFastForward(true);
        const int rc = app.RunScript();
        SetBrowserFastForward(false);
        SetBrowserScriptResult(rc, app.scriptFailure());
        return rc;
    }
    RunBrowserLoop([] { return app.Frame(); });
    return 0;
}
#else
int main(int argc, char** argv) { return RunApp(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
