// The command line end to end: the built game binary run on small scripts, headless.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifndef US_EXE
#error "US_EXE must name the unicorn-salon binary"
#endif

namespace {

namespace fs = std::filesystem;

// What one run of the binary left behind. The code stays -1 unless the process exited normally,
// and no case expects -1.
struct Outcome {
  int code = -1;
  std::string out, err;
};

class CliTest : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files. The directory is made and removed around each test.
  CliTest() : dir_(fs::temp_directory_path() / ("us_cli_test_" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
  }
  ~CliTest() override { fs::remove_all(dir_); }

  std::string file(const std::string& name) const { return (dir_ / name).string(); }
  std::string script(const std::string& text) const {
    const std::string path = file("test.replay");
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the binary opens it. Each call overwrites the same file, which works because runs
    // follow one another.
    std::ofstream(path) << text;
    return path;
  }
  // A file that cannot be opened reads as an empty string, so a missing trace shows up in the
  // later checks and not here.
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Runs the binary through the shell and waits for it. The arguments are pasted in unquoted, so
  // spaces split them and shell characters take effect. SDL's dummy drivers spare the run a
  // display and a sound device. Both output files are overwritten by the next run, hence they are
  // read before returning.
  Outcome run(const std::string& args) const {
    const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + std::string(US_EXE) + " " + args +
                            " >" + file("out.txt") + " 2>" + file("err.txt");
    const int status = std::system(cmd.c_str());
    Outcome r;
    // std::system gives a wait status, not the exit code: on Linux an exit with 2 comes back as
    // 512, and WEXITSTATUS turns it into 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read(file("out.txt"));
    r.err = read(file("err.txt"));
    return r;
  }
  Outcome replay(const std::string& text, const std::string& more = "") const {
    return run("--headless --replay " + script(text) + " " + more);
  }

  fs::path dir_;
};

// The table fixes the meaning of the exit codes: 0 when the script holds, 1 when an expectation or
// action fails while it runs, 2 when the script is malformed or a shot cannot be written.
TEST_F(CliTest, ExitCodesAndMessagesOfAReplay) {
  struct Case {
    const char* script;
    int code;
    const char* err;  // a part of stderr; empty: nothing to look for
  };
  // Messages are matched as a part of stderr, so a row may stop before text that varies, such as
  // the measured peak memory.
  const Case cases[] = {
      {"# holds\nwait 100\nexpect framerate 30\nexpect exited no\n", 0, ""},
      {"wait 10\nexpect exited yes\nexpect exited no\n", 1, "line 2: expected exited yes, saw no\n"},
      {"expect frame @noSuchClip.deeper 1\n", 1,
       "line 1: expected frame @noSuchClip.deeper 1, saw no clip at @noSuchClip.deeper (no part of it resolves)"},
      {"waitfor exited yes 100\n", 1, "line 1: expected exited yes within 100 ms, saw no"},
      {"click @noSuchClip\n", 1, "line 1: no clip at @noSuchClip (no part of it resolves)"},
      {"wait 10\njump 3\n", 2, "line 2: unknown command \"jump\""},
      {"expect exited yes\nwait ten\n", 2, "line 2: usage: wait MS"},  // malformed wins: nothing runs
      {"shot /nonexistent/dir/a.png\n", 2, "line 1: cannot write /nonexistent/dir/a.png"},
      // Numbers beyond what they count are malformed, before anything runs.
      {"wait 9223372036854000\n", 2, "line 1: usage: wait MS"},
      {"wait 1e308\n", 2, "line 1: usage: wait MS"},
      {"expect exited yes\nwait 1e12\n", 2, "line 2: usage: wait MS"},
      {"waitfor exited yes 1e12\n", 2, "line 1: usage: waitfor CONDITION [MS]"},
      {"expect frame @ 1e300\n", 2, "line 1: \"1e300\" is not a whole number"},
      {"expect cursor 1e19\n", 2, "line 1: \"1e19\" is not a whole number"},
      // Without --ads test there is no network to ask or answer.
      // The game's own peak memory against a budget, told whether it held or not.
      {"wait 10\nexpect memory below 100000\n", 0, "line 2: peak memory "},
      {"wait 10\nexpect memory below 1\n", 1, "line 2: expected memory below 1, saw peak memory "},
      {"expect ad banner none\n", 1, "line 1: expected ad banner none, saw no simulated ad network (run with --ads test)"},
      {"wait 10\nad dismiss\n", 1, "line 2: no simulated ad network (run with --ads test)"},
  };
  for (const Case& c : cases) {
    // Each row is a new process with a game of its own, so nothing carries over from the row
    // before.
    Outcome r = replay(c.script);
    EXPECT_EQ(r.code, c.code) << c.script << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.script << "stderr: " << r.err;
  }
}

// These rows go through run(), not replay(), because replay() would add the very options whose
// absence or misuse is being tested.
TEST_F(CliTest, BadCommandLines) {
  struct Case {
    const char* args;
    int code;
    const char* err;
  };
  // The /dev/zero row ends only because reading stops at a limit, as that device never runs out.
  // Nothing here creates x.replay: the clash of options has to be reported, not the missing file.
  const Case cases[] = {
      {"--headless --replay /nonexistent/x.replay", 2, "cannot read the replay script /nonexistent/x.replay"},
      {"--headless --replay /tmp", 2, "cannot read the replay script /tmp"},
      {"--headless --replay /dev/zero", 2, "the replay script /dev/zero is larger than 8 MiB"},
      {"--headless", 2, "--headless needs --replay FILE or --autoplay"},
      {"--frobnicate", 2, "unknown option \"--frobnicate\""},
      {"--headless --replay", 2, "--replay needs a value"},
      {"--size 800", 2, "--size needs WxH"},
      {"--ads real", 2, "--ads is none or test"},
      {"--seed -4", 2, "--seed needs a whole number"},
      {"--autoplay --replay x.replay", 2, "--autoplay and --replay do not go together"},
      {"--autoplay-rounds 3", 2, "--autoplay-rounds needs --autoplay"},
      {"--ads test --ad-sim banner=maybe", 2, "--ad-sim banner is ok|fail|none, not \"maybe\""},
      {"--ad-sim banner=fail", 2, "--ad-sim needs --ads test"},
  };
  for (const Case& c : cases) {
    Outcome r = run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << "\nstderr: " << r.err;
  }
  // Help is a success: exit code 0 and its text on stdout, where the errors above go to stderr.
  Outcome help = run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--replay FILE"), std::string::npos);
}

// The script itself holds and would exit with 0, so the 2 comes from the trace alone.
TEST_F(CliTest, ATraceOrRecordingThatCannotBeWrittenToTheEndFailsTheRun) {
  struct Case {
    const char* args;
    const char* err;
  };
  // The two rows fail at different moments. /dev/full opens normally and refuses the data as it is
  // written, so only a check of the writes notices it; the other path cannot be opened at all.
  const Case cases[] = {
      {"--trace /dev/full", "cannot write the trace /dev/full"},
      {"--trace /nonexistent/dir/t.trace", "cannot write the trace /nonexistent/dir/t.trace"},
  };
  for (const Case& c : cases) {
    Outcome r = replay("wait 100\nexpect exited no\n", c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << "\nstderr: " << r.err;
  }
}

TEST_F(CliTest, TraceLinesAndShots) {
  const std::string trace = file("run.trace"), png = file("shot.png");
  Outcome r = replay("wait 50\ndump @\nshot " + png + "\n", "--trace " + trace + " --size 160x120 --seed 7");
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(read(trace));
  std::string line, dump;
  int n = 0;
  while (std::getline(lines, line)) {
    ++n;
    // Every trace line has to look like one whole JSON object that starts with its time.
    EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
    EXPECT_EQ(line.back(), '}') << line;
    if (line.find("\"e\":\"dump\"") != std::string::npos) dump = line;
  }
  EXPECT_GE(n, 1);
  // The time is 50 because the script waits 50 ms before the dump, and the path is empty because
  // "@" alone names the root.
  EXPECT_EQ(dump.rfind("{\"t\":50,\"e\":\"dump\",\"path\":\"\",\"frame\":", 0), 0u) << dump;
  EXPECT_NE(dump.find("\"children\":["), std::string::npos) << dump;
  std::ifstream img(png, std::ios::binary);
  // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, 4 bytes each, so
  // the width sits in bytes 16 to 19, highest byte first. For 160 these are 0, 0, 0, 160. The
  // height follows in bytes 20 to 23 and is not compared.
  unsigned char head[24] = {};
  img.read(reinterpret_cast<char*>(head), sizeof head);
  // A short read sets the stream's fail state, so a cut-off file stops the test before its header
  // is used.
  ASSERT_TRUE(img);
  EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 160);
}

TEST_F(CliTest, TheSimulatedAdNetworkAnswersOnlyWhatIsOnTheScreenAndTracesEveryRequest) {
  struct Case {
    const char* script;
    const char* err;
  };
  // These scripts are well formed, so a refused answer gives 1 and not 2. In the third row a
  // consent form is up, but the answer is for a tracking request; in the last, the first answer
  // closes the form and the second finds nothing.
  const Case cases[] = {
      {"ad dismiss\n", "line 1: no interstitial on the screen to dismiss"},
      {"ad consent yes\n", "line 1: no consent form on the screen to answer"},
      {"waitfor ad consent shown 5000\nad tracking deny\n", "line 2: no tracking request on the screen to answer"},
      {"waitfor ad consent shown 5000\nad consent no\nad consent yes\n", "line 3: no consent form on the screen to answer"},
  };
  for (const Case& c : cases) {
    Outcome r = replay(c.script, "--ads test");
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.script << "\nstderr: " << r.err;
  }
  const std::string trace = file("ads.trace");
  // With consent not required, the script need not answer a form before the two requests go out.
  Outcome r = replay("waitfor ad requests 2 8000\nexpect ad child-directed\n",
                     "--ads test --ad-sim consent=not-required --trace " + trace);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = read(trace);
  for (const char* kind : {"interstitial", "banner"}) {
    const std::string line = std::string("\"e\":\"ad\",\"request\":\"") + kind + "\"";
    const size_t at = text.find(line);
    // Must stop the test here: substr() below would throw if the kind was not found.
    ASSERT_NE(at, std::string::npos) << kind;
    // Cut at the end of the line, so the configuration has to stand on the same trace line as its
    // request and cannot be borrowed from the other one.
    const std::string rest = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(rest.find("\"childDirected\":true,\"underAgeOfConsent\":true,\"maxRating\":\"G\""), std::string::npos)
        << rest;
  }
}

}  // namespace
