// The yes/no confirmation dialog: the header "Please Confirm" with the question picture,
// the question centred in the body, "Yes" (the default, confirms) and "No" (cancels). Enter
// presses "Yes" unless the focus was moved to "No"; Esc and closing the window count as "No".
#pragma once

#include "General.Dlg.Msg.h"

namespace quillon {

class TConfirmMsgForm : public TMsgFormBase {
    Q_OBJECT
public:
    explicit TConfirmMsgForm(const QString& Text, QWidget* Owner = nullptr);

    QPushButton* YesBtn = nullptr;
    QPushButton* NoBtn = nullptr;
};

// Asks Text; true when the user chose "Yes".
bool Confirm(const QString& Text, QWidget* Owner = nullptr);

} // namespace quillon
