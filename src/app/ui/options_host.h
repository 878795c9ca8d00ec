#ifndef CORVANE_APP_UI_OPTIONS_HOST_H_
#define CORVANE_APP_UI_OPTIONS_HOST_H_

#include <QPointer>
#include <filesystem>
#include <functional>

#include "app/ui/frm_options.h"
#include "core/ui/tool_services.h"

namespace corvane {

// Keeps the Options dialog loaded for the readers of the options: whoever
// asks while it is closed gets it loaded anew, hidden, from the settings file.
// The input encoding is a choice for the whole process: the host applies
// the saved one whenever it loads the dialog and after each "Okay".
class OptionsHost : public LiveOptions {
 public:
  // on_saved runs after each "Okay".
  OptionsHost(DialogSeam* dialogs, std::filesystem::path program_folder,
              QWidget* owner, std::function<void()> on_saved);
  ~OptionsHost() override;

  // The loaded dialog, loading it hidden when it is closed.
  FrmOptions* Window() const;

  bool OutputToUserFolder() const override;
  QString UserFolder() const override;
  bool CopyOutputPathToClipboard() const override;

 private:
  static void ApplyInputEncoding(const FrmOptions& window);

  DialogSeam* dialogs_;
  std::filesystem::path program_folder_;
  QWidget* owner_;
  std::function<void()> on_saved_;
  // Loading on demand is invisible to the readers, who see only options.
  mutable QPointer<FrmOptions> window_;
};

}  // namespace corvane

#endif  // CORVANE_APP_UI_OPTIONS_HOST_H_
