// The standard controls built on Qt's widgets: button, memo, status bar and label.
#pragma once

#include "graphic_control.h"
#include "win_control.h"

#include <string>
#include <vector>

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    std::string ClassName() const override { return "TButton"; }

    void SetCaption(const std::string& v) override;
    // A cancel button is clicked when Esc is pressed in its window; a default one when Enter is.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v) { FCancel = v; }
    bool Default() const { return FDefault; }
    void SetDefault(bool v) { FDefault = v; }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget() override;

private:
    bool FCancel = false;
    bool FDefault = false;
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;

class QAbstractScrollArea;
// Shows the scroll bars a text box asks for: always where it has one, never where it has none.
void ApplyScrollBars(QAbstractScrollArea* area, TScrollStyle style);
class QTextDocument;
// Text boxes keep their text one pixel in from the frame, as the boxes the descriptions were laid
// out for do, rather than the toolkit's wider margin that would cost a line in a small box.
void ApplyTextMargin(QTextDocument* document);

// What the text boxes have in common: read-only or not, scroll bars, word wrap. Changing a setting
// touches only that setting of the window; the text itself is shown by the box's own class.
class TCustomMemo : public TWinControl {
public:
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle v);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);
    // A text box without a name of its own is named after its window.
    std::string AccessibleName() const override;

protected:
    explicit TCustomMemo(TComponent* AOwner);
    void InitWidget() override;
    // Applies the three settings (and the colour) to the window, which exists.
    virtual void ApplySettings() = 0;
    // Puts the box's text into the window, which exists.
    virtual void ShowContent() = 0;

    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
};

class TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent* AOwner);
    std::string ClassName() const override { return "TMemo"; }

    const std::vector<std::string>& Lines() const { return FLines; }
    void SetLines(const std::vector<std::string>& v);
    // The lines joined with line breaks.
    std::string Text() const;
    void SetText(const std::string& v);
    void Clear() { SetLines({}); }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void ApplySettings() override;
    void ShowContent() override;

private:
    std::vector<std::string> FLines;
    bool FSyncing = false;
};

enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };
using enum TStatusPanelBevel;

struct TStatusPanel {
    TStatusPanelBevel Bevel = pbLowered;
    std::string Text;
    int Width = 50;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    std::string ClassName() const override { return "TStatusBar"; }

    std::vector<TStatusPanel>& Panels() { return FPanels; }
    TStatusPanel& AddPanel();
    // A message shown across the whole bar, over its panels; empty shows the panels again.
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& v);
    // A status bar without a name of its own is named after its window.
    std::string AccessibleName() const override;
    std::string AccessibleDescription() const override { return FSimpleText; }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget() override;

private:
    std::vector<TStatusPanel> FPanels;
    std::string FSimpleText;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

// Text drawn on its parent; with AutoSize it takes the size of its text (the height only when
// aligned to the top or bottom).
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    std::string ClassName() const override { return "TLabel"; }
    TAccessibleRole AccessibleRole() const override { return arLabel; }
    std::string AccessibleName() const override;

    void SetCaption(const std::string& v) override;
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v);
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void SetAlign(TAlign v) override;
    void Paint() override;

protected:
    void FontChanged() override;

private:
    TAlignment FAlignment = taLeftJustify;
    bool FTransparent = false;
};

// Registers the standard controls with the description reader.
void RegisterStdControls();
