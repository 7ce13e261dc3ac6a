/*
 * Takes a command line to a finished run and its exit code. runCommandLine() settles bad arguments
 * and help itself; run() loads the script before the engine is prepared and builds one Session
 * from the script and the tick limit. playHeadless() or playInWindow() then prepares the engine,
 * launches the game, lets the Session decide when to stop and turns its failure text into the exit
 * code. The order of the local objects in those two functions matters, as their destructors take
 * the engine and the window down.
 */
#include "runner.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "eng/application.h"
#include "eng/director.h"
#include "eng/headless.h"
#include "eng/host_bridge.h"
#include "eng/log.h"
#include "eng/message_box.h"
#include "eng/sdl_audio.h"
#include "eng/sdl_window.h"
#include "script_file.h"
#include "session.h"

namespace runner {

namespace {

constexpr char kTitle[] = "Glimbery Sums";
constexpr double kHeadlessSecondsWithoutScript = 5;

void complain(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// The steps of a readable, well-formed script; nothing (and the reason on stderr) otherwise.
std::optional<std::vector<script::Step>> loadScript(const std::string& file) {
  script::Loaded loaded = script::load(file);
  if (!loaded.error.empty()) {
    complain(loaded.error);
    return std::nullopt;
  }
  // steps is a member of a local, not a local itself, so without the move the whole list would be
  // copied.
  return std::move(loaded.steps);
}

// Given seconds win in either mode. A headless run with neither seconds nor script would have
// nothing to end it, hence the default; a script ends by itself, and a window may stay open
// without limit.
std::optional<int64_t> tickLimit(const Options& o) {
  if (o.seconds) return eng::ticksFor(*o.seconds);
  if (o.headless && o.script.empty()) return eng::ticksFor(kHeadlessSecondsWithoutScript);
  return std::nullopt;
}

// The asset folder, the writable folder, chance and the host bridge. False (with the reason on stderr)
// when there is no asset folder.
bool prepareEngine(const Options& o) {
  eng::Director& d = eng::director();
  // The root is read back after it is set, so that the check, the message and the manifest path
  // all use the folder the engine settled on.
  d.files().setAssetRoot(o.assets);
  const std::string root = d.files().assetRoot();
  if (!std::filesystem::is_directory(root)) {
    complain("glimbery: the asset folder \"" + root + "\" does not exist (see --assets and GLIMBERY_ASSETS)");
    return false;
  }
  d.assets().loadManifest(root + "/manifest");
  d.files().setWritableDirectory(o.data);
  const uint64_t seed = o.seed ? *o.seed : eng::clockSeed();
  d.random().reseed(seed);
  // A fresh seed is logged because the run could not be repeated without knowing it.
  if (!o.seed)
    eng::log(eng::LogLevel::Info, "seed %llu (--seed repeats this run)", static_cast<unsigned long long>(seed));
  d.setHostBridge(std::make_unique<eng::LoggingHostBridge>());
  return true;
}

bool launch(eng::Application& app) {
  if (app.run()) return true;
  complain("glimbery: the game did not start");
  return false;
}

// Only a script failure counts. A script cut short by the tick limit has none, so it answers
// kDone.
int outcome(const Session& session) {
  if (session.failure().empty()) return kDone;
  complain(session.failure());
  return kFailed;
}

int playHeadless(const Options& o, eng::Application& app, Session& session) {
  eng::HeadlessHost host;  // a fresh engine, ended on return
  if (!prepareEngine(o)) return kBadArguments;
  if (!launch(app)) return kFailed;
  runHeadless(session);
  return outcome(session);
}

// The game's message boxes show over the window while it lives.
class WindowMessages {
 public:
  // The handler keeps a reference to the window, so this object must go before the window does. In
  // playInWindow() it is declared later and is therefore destroyed first.
  explicit WindowMessages(eng::SdlWindow& window) {
    eng::setMessageBoxHandler(
        [&window](const std::string& text, const std::string& title) { window.showMessage(text, title); });
  }
  ~WindowMessages() { eng::setMessageBoxHandler({}); }
  // A copy's destructor would clear the handler while the first object still relied on it.
  WindowMessages(const WindowMessages&) = delete;
  WindowMessages& operator=(const WindowMessages&) = delete;
};

// Being a destructor, this ends the engine on each way out of playInWindow(), the early returns
// included.
struct EngineEnd {
  ~EngineEnd() { eng::Director::destroy(); }
};

int playInWindow(const Options& o, eng::Application& app, Session& session) {
  EngineEnd end;  // declared first: the engine ends after the window
  if (!prepareEngine(o)) return kBadArguments;
  std::unique_ptr<eng::SdlWindow> window = eng::SdlWindow::open(kTitle);
  if (!window) {
    complain("glimbery: no window can open here; --headless plays without one");
    return kNoWindow;
  }
  eng::director().setAudio(eng::createSdlAudio());
  // A scripted run must never stop for a box nobody will click.
  std::optional<WindowMessages> messages;
  if (o.script.empty()) messages.emplace(*window);
  if (!launch(app)) return kFailed;
  window->run(app, [&session] { return session.beforeTick(); });
  return outcome(session);
}

}  // namespace

int run(const Options& o, eng::Application& app) {
  std::optional<ScriptPlayer> player;
  // A script that cannot be loaded ends the run here, before a window opens.
  if (!o.script.empty()) {
    std::optional<std::vector<script::Step>> steps = loadScript(o.script);
    if (!steps) return kBadArguments;
    player.emplace(std::move(*steps), o.shots);
  }
  Session session(std::move(player), tickLimit(o));
  return o.headless ? playHeadless(o, app, session) : playInWindow(o, app, session);
}

int runCommandLine(const std::vector<std::string>& argv, eng::Application& app) {
  // argv may be empty, which is why there is a fallback name and why the next line skips a word
  // only when there is one.
  const std::string program = argv.empty() ? "glimbery" : std::filesystem::path(argv[0]).filename().string();
  const ParsedOptions parsed = parseOptions({argv.begin() + (argv.empty() ? 0 : 1), argv.end()});
  // Errors come before help: "--help --bogus" prints the refusal to stderr and exits with 2.
  if (!parsed.error.empty()) {
    complain(program + ": " + parsed.error + "\n" + usage(program));
    return kBadArguments;
  }
  if (parsed.help) {
    std::fputs(usage(program).c_str(), stdout);
    return kDone;
  }
  return run(parsed.options, app);
}

}  // namespace runner
