// The multi-line memo: the base edit's null state, colours, links and key settings on a
// plain-text editor. Its value is its text.
//
// Keys: Enter with EnterAsTab moves to the next control; otherwise Enter starts a new line
// (EnterDoesExit plays no part in a memo). Esc with EscAsUndo undoes, Ctrl+N with
// AllowKbdNull makes the memo null, and a printable key typed into a null memo first
// empties it. Tab moves the focus, as in every other edit. Leaving the memo trims its text
// (TrimTrailing, TrimLeading); every way of pasting respects the null and read-only state.
#pragma once

#include "Vexl.Classes.h"
#include "Vexl.Nullables.h"
#include "Vexl.VCL.Edits.h"
#include "Vexl.VCL.UICtrl.h"

#include <QPlainTextEdit>
#include <QVariant>

#include <string>
#include <vector>

namespace vexl {

class TVexlFormatter;

class TVexlBaseMemo : public QPlainTextEdit, public IVexlComponent {
    Q_OBJECT
public:
    explicit TVexlBaseMemo(QWidget* Parent = nullptr);
    ~TVexlBaseMemo() override;

    void ObservedFreed(TComponent* Sender) override;
    void ObservedChanged(TComponent* Sender) override;
    std::string Version() const override { return VexlVersion; }

    TVexlFormatter* Formatter() const { return FFormatter; }
    void SetFormatter(TVexlFormatter* Value);
    TVexlUICtrl* UICtrl() const { return FUICtrl; }
    void SetUICtrl(TVexlUICtrl* Value);
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }

    int Right() const { return x() + width(); }
    void SetRight(int Value) { move(Value - width(), y()); }
    int Bottom() const { return y() + height(); }
    void SetBottom(int Value) { move(x(), Value - height()); }

    bool Null() const { return FNull; }
    void SetNull(bool Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor ColorShowing() const { return FColorShowing; }

    // Blank when null, else the text (lines joined by "\n").
    std::string Text();
    void SetText(const std::string& Value);
    QVariant AsVariant();
    void SetAsVariant(const QVariant& Value);

    void DisplayText();
    void UpdateValue();
    void Clear();
    // The exit processing without losing the focus.
    void ExitNow() { DoExit(); }

    TVexlControlEvent OnNullChange;
    TVexlControlEvent OnReadOnlyChange;
    TVexlControlEvent OnEnabledChange;
    TVexlControlEvent OnEnter;
    TVexlControlEvent OnExit;

protected:
    virtual void DoExit();
    void UpdateColors();
    void ChangeNull(bool Value, bool Redisplay);
    void LeaveNullForInput();
    void SetControlText(const std::string& Value);
    std::string ControlText() const { return toPlainText().toStdString(); }

    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void insertFromMimeData(const QMimeData* Source) override;

    TVexlFormatter* FFormatter = nullptr;
    TVexlUICtrl* FUICtrl = nullptr;
    bool FNull = false;
    std::string FEnterText;
    bool FMouseOver = false;
    bool FReadOnly = false;
    TColor FColor = clWindow;
    bool FStoreValue = true;
    std::string FStrValue;

private:
    TColor FColorShowing = clWindow;
};

class TVexlMemo : public TVexlBaseMemo {
    Q_OBJECT
public:
    explicit TVexlMemo(QWidget* Parent = nullptr);

    bool TrimTrailing() const { return FTrimTrailing; }
    void SetTrimTrailing(bool Value) { FTrimTrailing = Value; }
    bool TrimLeading() const { return FTrimLeading; }
    void SetTrimLeading(bool Value) { FTrimLeading = Value; }

    Nullable<std::string> AsNullable();
    void SetAsNullable(const Nullable<std::string>& Value);

    // The text's lines.
    std::vector<std::string> Lines();
    void SetLines(const std::vector<std::string>& Value);

protected:
    void DoExit() override;

private:
    bool FTrimTrailing = true;
    bool FTrimLeading = false;
};

} // namespace vexl
