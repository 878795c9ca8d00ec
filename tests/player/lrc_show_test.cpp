/*
 * Tests LrcShow, the lyric display state behind the LRC show window, against a fake audio backend
 * and an injected clock. Each test loads three timed lines (10 s, 20 s and 30 s) and drives Start,
 * Pause, Stop, Seek, GoTo and the tick methods. It then reads the three label texts, the position
 * text and the button and timer flags from view(). After AudioOpened the position comes from the
 * audio object at each AudioTick. Otherwise it is counted from the injected clock at each
 * ClockTick. FormatMinutesPosition is checked on its own for truncation and for minutes past 99.
 */
#include "player/lrc_show.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/text_codec.h"
#include "player/position_clock.h"

namespace corvane {
namespace {

// Records each call by name, so tests can check the order of reopen, play, pause and stop. Reopen
// and Play report failure through the two flags.
class FakeAudio : public ShowAudio {
 public:
  // Starts at -1, which the display must show as 00:00.00.
  double position = -1;
  bool playing = false;
  bool reopen_works = true;
  bool play_works = true;
  std::vector<std::string> calls;

  // A reopen rewinds the position to 0 even when it reports failure.
  bool Reopen() override {
    calls.push_back("reopen");
    position = 0;
    return reopen_works;
  }
  // playing follows play_works, so a failed Play leaves the fake stopped.
  bool Play() override {
    calls.push_back("play");
    playing = play_works;
    return play_works;
  }
  void Pause() override {
    calls.push_back("pause");
    playing = false;
  }
  void Stop() override {
    calls.push_back("stop");
    playing = false;
    position = 0;
  }
  double Position() const override { return position; }
  void Seek(double seconds) override { position = seconds; }
};

// What the three lyric labels show.
struct Labels {
  std::u32string previous, current, next;
  bool operator==(const Labels&) const = default;
};

void PrintTo(const Labels& labels, std::ostream* os) {
  *os << "[" << ToUtf8(labels.previous) << " | " << ToUtf8(labels.current)
      << " | " << ToUtf8(labels.next) << "]";
}

// Every test starts from lyrics at 10 s, 20 s and 30 s, with the show created on the fake audio
// and the now_ clock.
class LrcShowTest : public ::testing::Test {
 protected:
  LrcShowTest() {
    // Hello is one line with two tags.
    show_.LoadLyrics(ShowLyrics({{10, U"Hello"}, {20, U"Hello"}, {30, U"C"}}));
  }

  // Copies the three label texts out of view(), so one comparison checks all of them.
  Labels Shown() const {
    const LrcShowView& view = show_.view();
    return {view.previous_line, view.current_line, view.next_line};
  }

  // Both steps are needed for audio mode: AudioOpened selects it, and Start with an empty delay
  // answer reopens and plays.
  void StartAudio() {
    show_.AudioOpened();
    ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  }

  void AudioTickAt(double position) {
    audio_.position = position;
    show_.AudioTick();
  }

  // Moves the injected clock forward, then ticks. A zero step re-reads the clock without moving
  // it.
  void ClockTickAfter(double seconds) {
    now_ += seconds;
    show_.ClockTick();
  }

  const Labels kBeforeFirst{U"", U"", U"Hello"};
  const Labels kAtFirst{U"", U"Hello", U"Hello"};
  const Labels kAtSecond{U"Hello", U"Hello", U"C"};
  const Labels kAtLast{U"Hello", U"C", U""};

  // 1000 rather than 0, so the tests show that clock mode counts from Start and not from the
  // clock's raw value.
  double now_ = 1000;
  FakeAudio audio_;
  // Declared after audio_ and now_ because members are built in declaration order, and the show
  // needs both at construction.
  LrcShow show_{audio_, [this] { return now_; }};
};

TEST(FormatMinutesPositionTest, MinutesSecondsHundredths) {
  EXPECT_EQ(FormatMinutesPosition(0), U"00:00.00");
  EXPECT_EQ(FormatMinutesPosition(-1), U"00:00.00");
  EXPECT_EQ(FormatMinutesPosition(65.5), U"01:05.50");
  // The position is truncated to hundredths, not rounded: 9.999 shows .99.
  EXPECT_EQ(FormatMinutesPosition(9.999), U"00:09.99");
  EXPECT_EQ(FormatMinutesPosition(6000.25), U"100:00.25");
  // Binary fractions hold these a hair low.
  EXPECT_EQ(FormatMinutesPosition(0.3), U"00:00.30");
  EXPECT_EQ(FormatMinutesPosition(8.02), U"00:08.02");
}

TEST_F(LrcShowTest, LoadedLyricsWaitBeforeTheFirstLine) {
  EXPECT_EQ(Shown(), kBeforeFirst);
  EXPECT_TRUE(show_.view().start.enabled);
  EXPECT_TRUE(show_.view().stop.enabled);
  EXPECT_FALSE(show_.view().open_lyrics.visible);
  EXPECT_EQ(show_.current_line(), 0u);
}

// Each AudioTick moves at most one line forward. At 25 s the first tick reaches the first line and
// the next reaches the second, and a third tick at 25 s changes nothing.
TEST_F(LrcShowTest, AudioTicksAdvanceAtMostOneLineEach) {
  StartAudio();
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"reopen", "play"}));
  EXPECT_TRUE(show_.view().audio_ticks);
  EXPECT_FALSE(show_.view().start.visible);
  EXPECT_TRUE(show_.view().pause.visible);

  AudioTickAt(9.99);
  EXPECT_EQ(Shown(), kBeforeFirst);
  EXPECT_EQ(show_.view().position, U"00:09.99");
  AudioTickAt(25);
  EXPECT_EQ(Shown(), kAtFirst);
  AudioTickAt(25);
  EXPECT_EQ(Shown(), kAtSecond);
  AudioTickAt(25);
  EXPECT_EQ(Shown(), kAtSecond);
  AudioTickAt(30);
  EXPECT_EQ(Shown(), kAtLast);
  AudioTickAt(99);
  EXPECT_EQ(Shown(), kAtLast);
  // current_line counts from 0 before the first line, so 3 means the third and last line.
  EXPECT_EQ(show_.current_line(), 3u);
  AudioTickAt(-1);
  EXPECT_EQ(show_.view().position, U"00:00.00");
}

// Start without AudioOpened runs on the injected clock. 10.5 s after Start the position is
// 00:10.50 and the 10 s line is current.
TEST_F(LrcShowTest, ClockModeCountsFromStart) {
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  EXPECT_TRUE(audio_.calls.empty());
  EXPECT_TRUE(show_.view().clock_ticks);
  EXPECT_FALSE(show_.view().audio_ticks);
  EXPECT_TRUE(show_.view().start_reads_continue);
  ClockTickAfter(10.5);
  EXPECT_EQ(show_.view().position, U"00:10.50");
  EXPECT_EQ(Shown(), kAtFirst);
}

// 12 + 5 = 17 s shows the first line and 22 s the second. Going back, 17 s shows the first line
// again, and 7 s is before the first line.
TEST_F(LrcShowTest, AudioSeeksFindTheLine) {
  show_.AudioOpened();
  // Before Start too: the seek starts the position clock.
  show_.Seek(5);
  EXPECT_TRUE(show_.view().audio_ticks);
  StartAudio();
  audio_.position = 12;
  show_.Seek(5);
  EXPECT_EQ(audio_.position, 17);
  EXPECT_EQ(Shown(), kAtFirst);
  show_.Seek(5);
  EXPECT_EQ(Shown(), kAtSecond);
  show_.Seek(-5);
  EXPECT_EQ(Shown(), kAtFirst);
  show_.Seek(-5);
  show_.Seek(-5);
  EXPECT_EQ(Shown(), kBeforeFirst);
  EXPECT_TRUE(show_.view().audio_ticks);
}

// A backward seek that would pass 0 is ignored: 3 s stays 3 s.
TEST_F(LrcShowTest, ClockSeeks) {
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  ClockTickAfter(3);
  show_.Seek(-5);  // would go before 0
  ClockTickAfter(0);
  EXPECT_EQ(show_.view().position, U"00:03.00");

  // Forward moves the time only; the running clock catches up a line a tick.
  for (int i = 0; i < 6; ++i) show_.Seek(5);
  // Six forward seeks take the time from 3 s to 33 s, but the labels wait for ticks and then move
  // one line per tick.
  EXPECT_EQ(Shown(), kBeforeFirst);
  ClockTickAfter(0);
  EXPECT_EQ(show_.view().position, U"00:33.00");
  EXPECT_EQ(Shown(), kAtFirst);
  ClockTickAfter(0);
  ClockTickAfter(0);
  EXPECT_EQ(Shown(), kAtLast);

  // Backward finds the line at once.
  show_.Seek(-5);
  EXPECT_EQ(Shown(), kAtSecond);
  show_.Seek(-5);
  show_.Seek(-5);
  EXPECT_EQ(Shown(), kAtFirst);
  ClockTickAfter(1);
  EXPECT_EQ(show_.view().position, U"00:19.00");
}

// Seeks before the first Start still move the lines (0 → 15 → 14 s shows the first line), but
// Start begins again from 0.
TEST_F(LrcShowTest, AFirstStartDiscardsEarlierSeeks) {
  show_.Seek(-1);
  EXPECT_EQ(Shown(), kBeforeFirst);
  for (int i = 0; i < 3; ++i) show_.Seek(5);
  show_.Seek(-1);
  EXPECT_EQ(Shown(), kAtFirst);
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  EXPECT_EQ(Shown(), kBeforeFirst);
  ClockTickAfter(0.5);
  EXPECT_EQ(show_.view().position, U"00:00.50");

  show_.Stop();
  show_.AudioOpened();
  // Same rule in audio mode: GoTo before the first Start is dropped once Start reopens the audio.
  show_.GoTo(U"25");
  EXPECT_EQ(Shown(), kAtSecond);
  StartAudio();
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"reopen", "play"}));
  EXPECT_EQ(Shown(), kBeforeFirst);
}

// Pausing keeps the time reached, 12.25 s, and ignores clock time that passes while paused. A seek
// moves it to 7.25 s, and one more second after Start gives 8.25 s.
TEST_F(LrcShowTest, APausedClockHoldsItsTimeAndSeeksMoveIt) {
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  ClockTickAfter(12);
  now_ += 0.25;
  show_.Pause();
  EXPECT_FALSE(show_.view().clock_ticks);
  EXPECT_TRUE(show_.view().start.visible && show_.view().start.enabled);
  EXPECT_FALSE(show_.view().pause.visible);
  EXPECT_EQ(show_.DelayPrompt(), kContinueDelayPrompt);

  now_ += 100;
  show_.Seek(-5);
  EXPECT_EQ(Shown(), kBeforeFirst);
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  ClockTickAfter(1);
  EXPECT_EQ(show_.view().position, U"00:08.25");
}

// Empty, zero, negative and non-numeric answers leave time and lines unchanged. Only a positive
// number jumps.
TEST_F(LrcShowTest, GoToJumpsAboveZeroOnly) {
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  ClockTickAfter(1);
  for (const std::u32string answer : {U"", U"0", U"-3", U"abc"}) {
    show_.GoTo(answer);
    EXPECT_EQ(Shown(), kBeforeFirst);
    EXPECT_EQ(show_.view().position, U"00:01.00");
  }
  show_.GoTo(U"25");
  EXPECT_EQ(Shown(), kAtSecond);
  EXPECT_EQ(show_.view().position, U"00:25.00");
  ClockTickAfter(1);
  EXPECT_EQ(show_.view().position, U"00:26.00");

  show_.Pause();
  // GoTo while paused sets the time that Start resumes from: 12.5 s, then 13.5 s after one more
  // second.
  show_.GoTo(U"12.5");
  EXPECT_EQ(Shown(), kAtFirst);
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  ClockTickAfter(1);
  EXPECT_EQ(show_.view().position, U"00:13.50");
}

// In audio mode GoTo seeks the audio itself and finds the line for 31.5 s, which is the last one.
TEST_F(LrcShowTest, GoToInAudioMode) {
  StartAudio();
  show_.GoTo(U"31.5");
  EXPECT_EQ(audio_.position, 31.5);
  EXPECT_EQ(Shown(), kAtLast);
  EXPECT_EQ(show_.view().position, U"00:31.50");
}

// Stop rewinds to before the first line and resets Start to its first-run state. Audio ticks stay
// on and read the stopped position.
TEST_F(LrcShowTest, StopGoesBackToTheTop) {
  StartAudio();
  AudioTickAt(25);
  show_.Stop();
  EXPECT_EQ(audio_.calls.back(), "stop");
  EXPECT_EQ(Shown(), kBeforeFirst);
  EXPECT_EQ(show_.view().position, U"00:00.00");
  EXPECT_FALSE(show_.view().stop.enabled);
  EXPECT_FALSE(show_.view().pause.visible);
  EXPECT_TRUE(show_.view().start.visible);
  EXPECT_FALSE(show_.view().start_reads_continue);
  EXPECT_TRUE(show_.view().audio_ticks);  // the clock keeps reading 0
  StartAudio();
  EXPECT_EQ(audio_.calls.back(), "play");
}

// In clock mode Stop turns the clock off, so the next Start counts from zero again.
TEST_F(LrcShowTest, ClockStopStopsTheClock) {
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  ClockTickAfter(25);
  show_.Stop();
  EXPECT_FALSE(show_.view().clock_ticks);
  EXPECT_EQ(Shown(), kBeforeFirst);
  EXPECT_EQ(show_.DelayPrompt(), kFirstStartDelayPrompt);
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  ClockTickAfter(2);
  EXPECT_EQ(show_.view().position, U"00:02.00");
}

// A positive delay answer starts a countdown instead of the audio. The window is kept on top, all
// transport buttons are disabled, and no audio call is made until the countdown ends.
TEST_F(LrcShowTest, ADelayCountsDownThenStarts) {
  show_.AudioOpened();
  EXPECT_EQ(show_.DelayPrompt(), kFirstStartDelayPrompt);
  const double answered = now_;
  ASSERT_EQ(show_.Start(U"5"), ShowResult::kOk);
  const LrcShowView& view = show_.view();
  EXPECT_TRUE(view.countdown_ticks);
  EXPECT_TRUE(view.on_top);
  for (const ShowButton& button :
       {view.start, view.stop, view.pause, view.forward_5s, view.backward_5s}) {
    EXPECT_FALSE(button.enabled);
  }
  EXPECT_TRUE(audio_.calls.empty());

  std::vector<std::pair<std::u32string, bool>> shown;
  // Ticks every 0.1 s until the countdown ends, with a cap of 99 ticks. It keeps one entry per
  // change of the current line, so each countdown text appears once.
  for (int tick = 1; view.countdown_ticks && tick < 100; ++tick) {
    now_ = answered + tick / 10.0;
    ASSERT_EQ(show_.CountdownTick(), ShowResult::kOk);
    if (shown.empty() || shown.back().first != view.current_line) {
      shown.emplace_back(view.current_line, view.current_line_red);
    }
  }
  // The text counts down whole seconds from 5. It turns red for the last three and clears when the
  // audio starts.
  EXPECT_EQ(shown, (std::vector<std::pair<std::u32string, bool>>{
                       {U"Lyrics will show after 5 s.", false},
                       {U"Lyrics will show after 4 s.", false},
                       {U"Lyrics will show after 3 s.", true},
                       {U"Lyrics will show after 2 s.", true},
                       {U"Lyrics will show after 1 s.", true},
                       {U"", false},
                   }));
  // The countdown must end between 6.0 and 6.15 s after the answer, so within two 0.1 s ticks of 6
  // s.
  EXPECT_GE(now_ - answered, 6.0);
  EXPECT_LT(now_ - answered, 6.15);
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"reopen", "play"}));
  EXPECT_TRUE(view.audio_ticks);
  EXPECT_TRUE(view.on_top);

  // After Stop, Start needs no countdown, and the last audio call is play.
  show_.Stop();
  EXPECT_TRUE(view.start.visible && view.start.enabled);
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  EXPECT_EQ(audio_.calls.back(), "play");
}

// A delay answer that is empty, zero, non-numeric or negative starts the clock at once with no
// countdown.
TEST_F(LrcShowTest, NoDelayForNothingZeroOrLess) {
  for (const std::u32string answer : {U"", U"0", U"abc", U"-3"}) {
    ASSERT_EQ(show_.Start(answer), ShowResult::kOk);
    EXPECT_FALSE(show_.view().countdown_ticks) << ToUtf8(answer);
    EXPECT_TRUE(show_.view().clock_ticks) << ToUtf8(answer);
    show_.Stop();
  }
}

// Either a failed reopen or a failed play makes Start return kAudioFailed.
TEST_F(LrcShowTest, AudioThatFailsToPlay) {
  show_.AudioOpened();
  audio_.reopen_works = false;
  EXPECT_EQ(show_.Start(U""), ShowResult::kAudioFailed);
  audio_.reopen_works = true;
  audio_.play_works = false;
  EXPECT_EQ(show_.Start(U""), ShowResult::kAudioFailed);
  audio_.play_works = true;
  audio_.calls.clear();
  StartAudio();
  // After Pause, Start only calls play. The recorded calls show no second reopen.
  show_.Pause();
  // Continuing resumes without opening the file again.
  audio_.play_works = false;
  EXPECT_EQ(show_.Start(U""), ShowResult::kAudioFailed);
  EXPECT_EQ(audio_.calls,
            (std::vector<std::string>{"reopen", "play", "pause", "play"}));
}

// Opening audio during a clock run ends that run: the clock stops, Start loses its continue text
// and the lines go back to the top.
TEST_F(LrcShowTest, OpeningAudioEndsAClockRun) {
  ASSERT_EQ(show_.Start(U""), ShowResult::kOk);
  ClockTickAfter(12);
  show_.AudioOpened();
  EXPECT_TRUE(show_.audio_mode());
  EXPECT_FALSE(show_.view().clock_ticks);
  EXPECT_FALSE(show_.view().start_reads_continue);
  EXPECT_FALSE(show_.view().open_audio.visible);
  EXPECT_EQ(Shown(), kBeforeFirst);
}

}  // namespace
}  // namespace corvane
