#include "app/ui/options_host.h"

#include <utility>

#include "core/text_codec.h"

namespace corvane {

OptionsHost::OptionsHost(DialogSeam* dialogs,
                         std::filesystem::path program_folder, QWidget* owner,
                         std::function<void()> on_saved)
    : dialogs_(dialogs),
      program_folder_(std::move(program_folder)),
      owner_(owner),
      on_saved_(std::move(on_saved)) {}

OptionsHost::~OptionsHost() { delete window_.data(); }

FrmOptions* OptionsHost::Window() const {
  if (window_) return window_;
  auto* window = new FrmOptions(dialogs_, program_folder_, owner_);
  // The dialog is loaded from the settings file, so its encoding is the
  // saved one.
  ApplyInputEncoding(*window);
  // A closed dialog lingers until Qt deletes it; it no longer counts.
  QObject::connect(window, &FrmOptions::Unloaded, window, [this, window] {
    if (window_ == window) window_ = nullptr;
  });
  QObject::connect(window, &FrmOptions::Saved, window, [this, window] {
    ApplyInputEncoding(*window);
    on_saved_();
  });
  window_ = window;
  return window;
}

void OptionsHost::ApplyInputEncoding(const FrmOptions& window) {
  // A name that is no longer known leaves the encoding as it was.
  SetInputEncoding(Encode(window.InputEncoding().toStdU32String()));
}

bool OptionsHost::OutputToUserFolder() const {
  return Window()->UserDefineSelected();
}

QString OptionsHost::UserFolder() const { return Window()->OutputFolder(); }

bool OptionsHost::CopyOutputPathToClipboard() const {
  return Window()->ClipboardSelected();
}

}  // namespace corvane
