// Quillmoor: the game executable. Runs in a window in real time, or headless
// with a fixed 1/60 s step as fast as the machine goes. Game code never knows
// which: both drive the same eng::Loop.
#include "battle/flow/GameScene.h"
#include "core/tables/StaticDataManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/res/App.h"
#include "engine/res/SettingKeys.h"
#include "engine/res/Settings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "lobby/shell/LobbyCanvas.h"
#include "server/startup/StartupScenes.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    long long frames = -1;  // -1: until quit
    std::string screenshot;
    std::string dataDir;
    std::string server;
    std::vector<std::string> sets;
};

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr double kLongestFrame = 1.0 / 3.0;  // a stall must not fling the game forward
constexpr int kDefaultWindowFps = 60;
constexpr int kBadCommandLine = 2;

// SIGINT or SIGTERM: the loop ends the game at the next frame, as a quit does.
volatile std::sig_atomic_t gStopSignal = 0;
void OnStopSignal(int sig) { gStopSignal = sig; }

void CatchStopSignals() {
    // SDL would turn them into a window close, which a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

void HonourStopSignal() {
    static bool logged = false;
    if (gStopSignal == 0 || logged) return;
    logged = true;
    eng::Log::Info(
        fmt::format("quillmoor: {} received, ending the game", gStopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
    eng::App::Quit();
}

bool ApplySettings(const Options& o) {
    eng::Settings::LoadFile(eng::App::UserDataFolder() / "settings.json");
    if (!o.server.empty()) eng::Settings::Set("server.url", o.server);
    for (const std::string& s : o.sets) {
        const auto eq = s.find('=');
        if (eq == std::string::npos || eq == 0) {
            eng::Log::Error(fmt::format("--set wants key=value, got '{}'", s));
            return false;
        }
        const std::string key = s.substr(0, eq);
        if (!eng::SettingKeys::IsKnown(key))
            eng::Log::Warn(fmt::format("--set {}: no setting of that name is read", key));
        eng::Settings::Set(key, s.substr(eq + 1));
    }
    eng::Log::SetDebugEnabled(eng::Settings::GetBool("log.debug", false));
    return true;
}

// Every random source the game draws from starts from one seed, so a run
// replays with --set random.seed=N. Unset, it comes from the clock and is
// logged, so any run a player reports can be replayed too.
void SeedRandom() {
    std::uint32_t seed = 0;
    const std::string text = eng::Settings::Get("random.seed", "");
    const char* end = text.data() + text.size();
    const bool given = !text.empty() && std::from_chars(text.data(), end, seed).ptr == end;
    if (!text.empty() && !given)
        eng::Log::Error(fmt::format("random.seed wants a number from 0 to 4294967295, got '{}'", text));
    if (!given) {
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        seed = std::uint32_t(std::uint64_t(now) ^ (std::uint64_t(now) >> 32));
    }
    eng::Random::Seed(seed);
    StaticDataManager::Random = std::mt19937(seed);
    eng::Log::Info(fmt::format("random seed {} ({})", seed, given ? "random.seed" : "drawn"));
}

// True when the window asked to close.
bool PumpEvents() {
    bool closed = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closed = true;
        eng::Input::Feed(e);
    }
    return closed;
}

// Waits out the rest of the frame period; returns the real time since the last frame.
float PaceFrame(std::chrono::steady_clock::time_point& last) {
    using namespace std::chrono;
    const int fps = eng::Time::TargetFrameRate() > 0 ? eng::Time::TargetFrameRate() : kDefaultWindowFps;
    const auto next = last + duration_cast<steady_clock::duration>(duration<double>(1.0 / fps));
    if (steady_clock::now() < next) std::this_thread::sleep_until(next);
    const auto now = steady_clock::now();
    const double dt = duration<double>(now - last).count();
    last = now;
    return float(std::min(dt, kLongestFrame));
}

int Run(const Options& o) {
    if (!o.dataDir.empty()) eng::App::SetUserDataFolder(o.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(eng::App::UserDataFolder(), ec);
    if (!ApplySettings(o)) return kBadCommandLine;
    SeedRandom();
    eng::App::SetHeadless(o.headless);

    eng::Window window;
    const bool wantWindow = !o.headless || !o.screenshot.empty();
    if (wantWindow) {
        eng::Window::Options wo;
        wo.offscreen = o.headless;
        if (!window.Open(wo)) {
            if (!o.headless) return 1;
            eng::Log::Error("headless run goes on without a screenshot");
        } else {
            eng::App::SetScreenSize(window.Width(), window.Height());
        }
    }

    eng::Renderer::Install();
    // The battle first: it makes the battle systems part of every entity world.
    GameScene::Register();
    LobbyCanvas::Register();
    StartupScenes::Register();
    eng::Scenes::LoadNow(0);
    eng::Log::Info(fmt::format("quillmoor {} started ({})", eng::App::Version(), o.headless ? "headless" : "window"));

    bool screenshotOk = o.screenshot.empty();
    auto last = std::chrono::steady_clock::now();
    for (long long frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        HonourStopSignal();
        float dt = kFixedStep;
        if (!o.headless) {
            dt = PaceFrame(last);
            if (PumpEvents()) eng::App::Quit();
        } else if (eng::HttpClient::Pending() > 0) {
            // A headless frame takes no time; give a pending server reply up to a
            // frame's worth of real time, so a run of N frames sees the server
            // answer as a player would, however busy the machine is.
            eng::HttpClient::WaitForActivity(16);
        }
        window.BeginFrame();
        eng::Loop::Step(dt);
        const bool ending = eng::App::QuitRequested() || (o.frames >= 0 && frame + 1 >= o.frames);
        if (ending && !o.screenshot.empty() && window.IsOpen()) screenshotOk = window.SaveScreenshot(o.screenshot);
        window.Present();
        if (eng::App::QuitRequested()) break;
    }
    eng::Loop::NotifyQuit();
    eng::Prefs::Save();
    eng::Prefs::Close();
    eng::Renderer::ReleaseGl();
    window.Close();
    eng::Log::Info(fmt::format("quillmoor stopped after {} frames", eng::Time::FrameCount()));
    return screenshotOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Quillmoor"};
    app.add_flag("--headless", o.headless, "no window; a fixed 1/60 s step as fast as the machine goes");
    const CLI::Validator wholeCount(
        [](const std::string& text) {
            long long n = -1;
            std::size_t used = 0;
            try {
                n = std::stoll(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            return used == text.size() && n >= 0 ? std::string() : "wants a whole number of 0 or more, got " + text;
        },
        "N");
    app.add_option("--frames", o.frames, "stop after N frames")->check(wholeCount);
    app.add_option("--screenshot", o.screenshot, "save the last frame as a PNG");
    app.add_option("--data-dir", o.dataDir, "the user data folder");
    app.add_option("--server", o.server, "the game server's base URL (setting server.url)");
    const CLI::Validator keyValue(
        [](const std::string& text) {
            const auto eq = text.find('=');
            return eq != std::string::npos && eq > 0 ? std::string() : "wants key=value, got '" + text + "'";
        },
        "key=value");
    app.add_option("--set", o.sets, "change a setting for this run: key=value (repeatable)")->check(keyValue);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --help
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "quillmoor: %s\n\n%s", e.what(), app.help().c_str());
        return kBadCommandLine;
    }
    CatchStopSignals();
    try {
        return Run(o);
    } catch (const std::exception& e) {
        eng::Log::Error(fmt::format("quillmoor stopped by an error: {}", e.what()));
        return 1;
    }
}
