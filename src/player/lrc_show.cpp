/*
 * Drives the lyric display of an LRC show: view_ holds the three lines, the position text and the
 * button states for the window to draw, and the tick methods move current_line_ forward as time
 * passes. Time comes from the audio once audio has been opened. Otherwise it comes from a clock,
 * kept as a start reading while running and as elapsed seconds while paused. Start may first wait
 * out a delay, counted down by CountdownTick, before FinishStart sets either source going.
 */
#include "player/lrc_show.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "player/position_clock.h"

namespace corvane {
namespace {

std::u32string CountdownText(double seconds_left) {
  return U"Lyrics will show after " + NumberToPlainText(seconds_left) + U" s.";
}

}  // namespace

LrcShow::LrcShow(ShowAudio& audio, SecondsClock clock)
    : audio_(audio), clock_(std::move(clock)) {}

void LrcShow::LoadLyrics(ShowLyrics lyrics) {
  view_.open_lyrics.visible = false;
  lyrics_ = std::move(lyrics);
  current_line_ = 0;
  ShowLinesAround();
  view_.start.enabled = true;
  view_.stop.enabled = true;
}

void LrcShow::AudioOpened() {
  // Two clocks driving one set of lines would make them jump back and forth.
  if (!audio_mode_ && view_.start_reads_continue) Stop();
  view_.open_audio.visible = false;
  audio_mode_ = true;
}

std::u32string_view LrcShow::DelayPrompt() const {
  return view_.start_reads_continue ? kContinueDelayPrompt
                                    : kFirstStartDelayPrompt;
}

ShowResult LrcShow::Start(std::u32string_view delay_answer) {
  // A negative answer counts as no delay and starts at once.
  start_delay_ = std::max(0.0, LeadingNumber(delay_answer));
  if (start_delay_ == 0) return FinishStart();
  SetDelayedButtonsEnabled(false);
  view_.on_top = true;
  delay_start_ = clock_();
  delay_text_shown_ = true;
  view_.countdown_ticks = true;
  return ShowResult::kOk;
}

ShowResult LrcShow::CountdownTick() {
  if (!view_.countdown_ticks) return ShowResult::kOk;
  const double waited = clock_() - delay_start_;
  if (delay_text_shown_) {
    // With a 5 s delay, 0.3 s waited shows 5 and 4.2 s shows 1. Past 5 s the floor is 0 and the
    // text is cleared.
    const double seconds_left = std::floor(start_delay_ - waited + 1);
    if (seconds_left > 0) {
      view_.current_line = CountdownText(seconds_left);
      view_.current_line_red = seconds_left <= 3;
    } else {
      view_.current_line.clear();
      view_.current_line_red = false;
      delay_text_shown_ = false;
    }
  }
  // The start comes at the delay plus one second: 6 s waited for a 5 s delay.
  if (waited < start_delay_ + 1) return ShowResult::kOk;
  view_.countdown_ticks = false;
  SetDelayedButtonsEnabled(true);
  return FinishStart();
}

// The buttons that would disturb a start delay's wait.
void LrcShow::SetDelayedButtonsEnabled(bool enabled) {
  for (ShowButton* button : {&view_.start, &view_.stop, &view_.pause,
                             &view_.forward_5s, &view_.backward_5s}) {
    button->enabled = enabled;
  }
}

ShowResult LrcShow::FinishStart() {
  view_.stop.enabled = true;
  view_.pause.enabled = true;
  view_.forward_5s.enabled = true;
  view_.backward_5s.enabled = true;
  const bool first_start = !view_.start_reads_continue;
  if (audio_mode_) {
    // Audio ticks stay off while the audio reopens. If opening or playing fails, they stay off and
    // the start button stays as it was.
    view_.audio_ticks = false;
    if (first_start && !audio_.Reopen()) return ShowResult::kAudioFailed;
    if (!audio_.Play()) return ShowResult::kAudioFailed;
    view_.audio_ticks = true;
  } else {
    // A continue keeps the seconds already run, since the clock restarts that far back.
    clock_start_ = first_start ? clock_() : clock_() - clock_elapsed_;
    clock_running_ = true;
    view_.clock_ticks = true;
  }
  // A first start plays from 0, so lines found by seeks before it are gone.
  if (first_start && current_line_ != 0) FindLine(0);
  view_.start_reads_continue = true;
  view_.start.visible = false;
  view_.pause.visible = true;
  view_.pause.enabled = true;
  view_.stop.enabled = true;
  return ShowResult::kOk;
}

void LrcShow::Pause() {
  if (audio_mode_) {
    audio_.Pause();
  } else {
    clock_elapsed_ = ClockTime();
    clock_running_ = false;
    view_.clock_ticks = false;
    view_.start.enabled = true;
  }
  view_.pause.visible = false;
  view_.start.visible = true;
}

void LrcShow::Stop() {
  if (audio_mode_) {
    audio_.Stop();
  } else {
    clock_running_ = false;
    view_.clock_ticks = false;
    clock_start_ = 0;
    clock_elapsed_ = 0;
  }
  view_.stop.enabled = false;
  view_.pause.visible = false;
  view_.start.visible = true;
  view_.start_reads_continue = false;
  view_.position = U"00:00.00";
  current_line_ = 0;
  ShowLinesAround();
}

void LrcShow::Seek(double step) {
  if (audio_mode_) {
    view_.audio_ticks = false;
    // The position is read again after the seek, so the line found matches where the audio reports
    // it landed.
    audio_.Seek(audio_.Position() + step);
    FindLine(audio_.Position());
    view_.audio_ticks = true;
  } else if (step > 0) {
    // A running clock catches up one line per tick.
    MoveClockTime(step);
  } else if (ClockTime() + step > 0) {
    MoveClockTime(step);
    FindLine(ClockTime());
  }
}

void LrcShow::GoTo(std::u32string_view answer) {
  // The box's value is kept in single precision.
  const double time = static_cast<float>(LeadingNumber(answer));
  // Zero, negative and NaN times are turned down.
  if (!(time > 0)) return;
  if (audio_mode_) {
    audio_.Seek(time);
  } else {
    SetClockTime(time);
  }
  // A step forward and then back returns to the time set, and the backward step finds its line. In
  // clock mode the forward step alone finds none.
  Seek(1);
  Seek(-1);
  if (audio_mode_) {
    AudioTick();
  } else {
    ClockTick();
  }
}

void LrcShow::AudioTick() { AdvanceTo(audio_.Position()); }

void LrcShow::ClockTick() {
  clock_elapsed_ = ClockTime();
  AdvanceTo(clock_elapsed_);
}

void LrcShow::AdvanceTo(double position) {
  view_.position = FormatMinutesPosition(position);
  // At most one line is passed per tick, so a jump far ahead catches up over several ticks.
  const size_t next = current_line_ + 1;
  if (current_line_ < lyrics_.LineCount() &&
      position >= lyrics_.LineTime(next)) {
    view_.previous_line = std::move(view_.current_line);
    view_.current_line = std::move(view_.next_line);
    view_.next_line = lyrics_.LineText(current_line_ + 2);
    current_line_ = next;
  }
}

void LrcShow::FindLine(double position) {
  size_t line = 1;
  while (line <= lyrics_.LineCount() && lyrics_.LineTime(line) < position) {
    ++line;
  }
  current_line_ = line - 1;
  ShowLinesAround();
}

void LrcShow::ShowLinesAround() {
  if (current_line_ == 0) {
    view_.previous_line.clear();
    view_.current_line.clear();
    view_.next_line = lyrics_.LineText(1);
  } else {
    view_.previous_line = lyrics_.LineText(current_line_ - 1);
    view_.current_line = lyrics_.LineText(current_line_);
    view_.next_line = lyrics_.LineText(current_line_ + 1);
  }
}

double LrcShow::ClockTime() const {
  return clock_running_ ? clock_() - clock_start_ : clock_elapsed_;
}

void LrcShow::MoveClockTime(double step) {
  if (clock_running_) {
    // An earlier start makes every later reading larger by step.
    clock_start_ -= step;
  } else {
    clock_elapsed_ += step;
  }
}

void LrcShow::SetClockTime(double time) {
  if (clock_running_) {
    clock_start_ = clock_() - time;
  } else {
    clock_elapsed_ = time;
  }
}

}  // namespace corvane
