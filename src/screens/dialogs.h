#pragma once
// The modal dialogs of the root: the message dialog (error_dialog and
// ok_dialog), the quit dialog (exit_dialog) and the return-to-title dialog
// (title_dialog). Each rests hidden at "stay" and opens when stopped at "on".

#include <string>

#include "runtime/clip.h"

namespace game {

class GameRoot;

// OKダイアログall_51: the opener fills error_txt, then stops it at "on".
class MessageDialog : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MessageDialog() : rt::Clip(table()) {}

  // error_txt's text, for whoever opens the dialog.
  void set_message(const std::string& text);

 private:
  void first_rest();  // 1
  void hidden();      // 2 "stay"
  void opened();      // 15 "on"
  void ok();
  void close();
};

// 閉じるダイアログall_46 and タイトルへ戻るダイアログall_142: a question with
// OK, No and a close button; one class, told apart by its kind.
class ConfirmDialog : public rt::Clip {
 public:
  struct Kind {
    const char* class_name;
    const char* question_cls;
    const char* rest_state;  // game_joutai while it rests: the screen under it
    const char* open_state;  // game_joutai while it is open
    void (*on_ok)(GameRoot& root);
  };
  static const Kind& quit_kind();
  static const Kind& title_kind();
  static const rt::ClipTable& table(const Kind& kind);

  explicit ConfirmDialog(const Kind& kind) : rt::Clip(table(kind)), kind_(kind) {}

 private:
  void first_rest();  // 1
  void hidden();      // 2 "stay"
  void opened();      // 7 "on"
  void cancel();

  const Kind& kind_;
};

}  // namespace game
