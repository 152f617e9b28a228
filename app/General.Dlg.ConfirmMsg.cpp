#include "General.Dlg.ConfirmMsg.h"

#include <QPushButton>

namespace quillon {

TConfirmMsgForm::TConfirmMsgForm(const QString& Text, QWidget* Owner)
    : TMsgFormBase(QStringLiteral("- Confirmation"), QStringLiteral("Question32"),
                   QStringLiteral("Please Confirm"), Text, Owner) {
    YesBtn = AddButton(QStringLiteral("Yes"), QStringLiteral("YesBtn"), true);
    NoBtn = AddButton(QStringLiteral("No"), QStringLiteral("NoBtn"), false);
    YesBtn->setFocus();
}

bool Confirm(const QString& Text, QWidget* Owner) {
    TConfirmMsgForm Form(Text, Owner);
    return Form.exec() == QDialog::Accepted;
}

} // namespace quillon
