// The program: reads the options, builds a client and hands it to the window or to a script.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <random>

#include "app/Client.h"
#include "app/DefaultContent.h"
#include "host/net/SampleServer.h"
#include "host/script/Script.h"
#include "host/script/ScriptDriver.h"
#include "host/services/UserDefault.h"
#include "host/window/Window.h"

namespace {

// The exit code for bad arguments and also for any standard exception that reaches main.
constexpr int kUsageError = 2;

// An empty optional means that the option wasn't given, which differs from a given zero: `--seed
// 0` is a real seed.
struct Arguments {
  HostOptions host{.content = defaultContentFolder()};
  std::vector<std::string> settings;
  std::optional<uint32_t> seed;
  std::optional<std::string> script;
  std::optional<int> frames;
  bool keepGoing = false;
};

// CLI11 keeps references to these fields and writes to them while parsing, so `arguments` must
// outlive the call to parse. A field whose option is missing keeps its default.
void declareOptions(CLI::App& app, Arguments& arguments) {
  // CLI11 takes an empty answer as acceptance and other text as the error message. "A=" passes
  // with an empty value, while "A" is refused.
  const auto hasValue = [](const std::string& text) { return text.find('=') == text.npos ? "use NAME=VALUE" : ""; };
  auto* script = app.add_option("--script", arguments.script, "Play these commands without a display; - is stdin");
  script->type_name("FILE");
  app.add_flag("--keep-going", arguments.keepGoing, "Go on after a command that can't be carried out")->needs(script);
  auto* server = app.add_option("--server", arguments.host.server, "A game server in place of the built-in sample");
  server->type_name("HOST:PORT");
  app.add_flag("--no-sample", arguments.host.noSample, "Start in the main frame with empty stores and no server")
      ->excludes(server);
  app.add_option("--content", arguments.host.content, "The folder of layouts, tables, texts and sample answers")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory.description(""));
  app.add_option("--set", arguments.settings, "A host setting")->type_name("NAME=VALUE")->check(hasValue);
  app.add_option("--seed", arguments.seed, "Seed of the random numbers")->type_name("N");
  app.add_flag("--keys", arguments.host.showKeys, "Show language texts as their key and arguments");
  app.add_option("--frames", arguments.frames, "Close the window after that many frames")
      ->type_name("N")
      ->excludes(script);
}

// Works on a copy, so the parsed arguments stay as they were. The seed is the given one if there
// is one; otherwise a script keeps the default of HostOptions and a window run draws a random
// seed.
HostOptions hostOptions(const Arguments& arguments) {
  HostOptions options = arguments.host;
  for (const std::string& setting : arguments.settings) {
    const size_t equals = setting.find('=');
    // The split is at the first '=', so "A=B=C" sets A to "B=C". If a name is repeated, the last
    // value wins. The check made while parsing guarantees that there is a '='.
    options.settings[setting.substr(0, equals)] = setting.substr(equals + 1);
  }
  // A script repeats exactly and leaves nothing behind.
  options.seed = arguments.seed.value_or(arguments.script ? options.seed : std::random_device()());
  // Only a window run gets a storage file from here.
  if (!arguments.script) options.storageFile = UserDefault::defaultFile();
  // The sample's offline report and gifts would pop up in the middle of every script that is about something else.
  const bool scriptsTheSample = arguments.script && options.server.empty() && !options.noSample;
  // try_emplace leaves a value that came from --set untouched, so the user's choice wins over this
  // default.
  if (!scriptsTheSample) options.settings.try_emplace("StartupSteps", "1");
  return options;
}

int runScript(const Arguments& arguments) {
  const std::string& name = *arguments.script;
  std::ifstream file;
  // For "-" the file stays closed, and the choice of stream below then falls on standard input.
  if (name != "-") {
    file.open(name);
    // Opening a directory as a stream can succeed on some systems, so it is tested separately.
    // Both tests come before the client is built, so a wrong path costs no start-up.
    if (!file || std::filesystem::is_directory(name)) throw std::runtime_error("cannot read " + name);
  }
  Client client(hostOptions(arguments));
  // The driver is declared after the client and so is destroyed before it.
  ScriptDriver driver(client.host(), client.pageNames());
  return playScript(driver, file.is_open() ? file : std::cin, name, std::cout, arguments.keepGoing);
}

int runInWindow(const Arguments& arguments) {
  Client client(hostOptions(arguments));
  // The pointer is null when the host has no sample server, and the check is then skipped. It
  // comes before the host starts.
  if (auto* sample = client.host().sampleServer()) sample->checkAll();
  client.host().start();
  return runWindow(client.host(), arguments.frames);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The client of an online idle role-playing game.", "rpg-client");
  Arguments arguments;
  declareOptions(app, arguments);
  try {
    app.parse(argc, argv);
    return arguments.script ? runScript(arguments) : runInWindow(arguments);
  } catch (const CLI::ParseError& error) {
    // CLI11 also reports a request for help as a ParseError, with exit code 0, which is kept; its
    // other codes become kUsageError. This handler must stand before the next one, since
    // ParseError derives from std::exception.
    return app.exit(error) == 0 ? 0 : kUsageError;
  } catch (const std::exception& error) {
    std::cerr << "rpg-client: " << error.what() << '\n';
    return kUsageError;
  }
}
