#ifndef CORVANE_PLAYER_LRC_SHOW_H_
#define CORVANE_PLAYER_LRC_SHOW_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "player/clock.h"
#include "player/show_lyrics.h"

namespace corvane {

inline constexpr std::u32string_view kSelectLyricsText =
    U"Please Select a lyrics file";
inline constexpr std::u32string_view kFirstStartDelayPrompt =
    U"PleaseInput delaying time(0-1000 秒), lyrics will show after that.";
inline constexpr std::u32string_view kContinueDelayPrompt =
    U"PleaseInput delaying time(0-1000s), lyrics will show after that.";

// The audio of the LRC Show, as the show uses it.
class ShowAudio {
 public:
  virtual ~ShowAudio() = default;
  // Opens the chosen file again, stopped at 0. False when it cannot.
  virtual bool Reopen() = 0;
  // Plays from 0 after Stop or Reopen, resumes after Pause. False on error.
  virtual bool Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  // Seconds since the start; -1 when there is no position.
  virtual double Position() const = 0;
  virtual void Seek(double seconds) = 0;
};

struct ShowButton {
  bool visible = true;
  bool enabled = true;
};

// Everything the LRC Show window shows, and which of its timers run.
struct LrcShowView {
  std::u32string previous_line;                    // Label1
  std::u32string current_line{kSelectLyricsText};  // Label2
  std::u32string next_line;                        // Label3
  bool current_line_red = false;          // the last seconds of a start delay
  std::u32string position = U"00:00.00";  // LblNow
  bool start_reads_continue = false;      // else the Start button reads "Start"
  ShowButton open_lyrics;
  ShowButton open_audio;
  ShowButton start;
  ShowButton pause{.visible = false};
  ShowButton stop{.enabled = false};
  ShowButton forward_5s;
  ShowButton backward_5s;
  bool audio_ticks = false;      // Timer1, 50 ms: AudioTick
  bool clock_ticks = false;      // Timer2, 50 ms: ClockTick
  bool countdown_ticks = false;  // Timer3, 100 ms: CountdownTick
  bool on_top = false;           // kept above every window from a delay on
};

enum class ShowResult { kOk, kAudioFailed };

// The LRC Show without its window: it shows three lines of the lyrics (the
// one just sung, the one being sung and the next) in step with the audio's
// position or, in clock mode, with the time since Start. Every operation
// updates view(); the window copies it to its controls and timers.
//
// Clock mode keeps its time on the clock given at construction. While it is
// not running (before Start, paused, stopped) its time stands still, and the
// seeks move that standing time, so a paused reader continues where the
// seeks left it.
class LrcShow {
 public:
  LrcShow(ShowAudio& audio, SecondsClock clock);

  const LrcShowView& view() const { return view_; }
  bool audio_mode() const { return audio_mode_; }
  // 0 before the first line, else the line being sung.
  size_t current_line() const { return current_line_; }

  // "Open Lyrics" chose a file and it loaded.
  void LoadLyrics(ShowLyrics lyrics);
  // "Open Audio" opened a file; the show follows the audio from now on. A
  // clock-mode run that had begun ends as Stop ends it.
  void AudioOpened();

  // The input box's prompt for Start's delay.
  std::u32string_view DelayPrompt() const;
  // Start with the answer to DelayPrompt() (empty when cancelled). A delay
  // (its leading number; a negative one counts as 0) counts down in the
  // current line, and playback begins from the CountdownTick that finds the
  // delay plus one second over.
  ShowResult Start(std::u32string_view delay_answer);
  ShowResult CountdownTick();
  void Pause();
  void Stop();
  // Forward (step > 0) or backward (step < 0) by the step in seconds.
  void Seek(double step);
  // Jumps to the answer of the Go To input box, when it is above 0.
  void GoTo(std::u32string_view answer);

  // Timer1 and Timer2: the position clock, and at most one line further
  // when the position has reached the next line's time.
  void AudioTick();
  void ClockTick();

 private:
  ShowResult FinishStart();
  void SetDelayedButtonsEnabled(bool enabled);
  void FindLine(double position);
  void ShowLinesAround();
  void AdvanceTo(double position);
  double ClockTime() const;
  void MoveClockTime(double step);
  void SetClockTime(double time);

  ShowAudio& audio_;
  SecondsClock clock_;
  LrcShowView view_;
  ShowLyrics lyrics_;
  bool audio_mode_ = false;
  size_t current_line_ = 0;
  bool clock_running_ = false;
  double clock_start_ = 0;    // clock value at clock-mode time 0, when running
  double clock_elapsed_ = 0;  // clock-mode time at the last tick or stop
  double start_delay_ = 0;
  double delay_start_ = 0;
  bool delay_text_shown_ = false;
};

}  // namespace corvane

#endif  // CORVANE_PLAYER_LRC_SHOW_H_
