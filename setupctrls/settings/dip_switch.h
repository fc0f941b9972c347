// TDipSwitch: a picture of a row of DIP switches that shows a number bit by bit.
#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/controls/graphic_control.h"

#include <cstdint>
#include <memory>
#include <string>

enum class TOrientationType : std::uint8_t { otUp, otDown, otLeft, otRight };
using enum TOrientationType;

class TDipSwitch : public TGraphicControl {
public:
    explicit TDipSwitch(TComponent* AOwner);
    ~TDipSwitch() override;
    std::string ClassName() const override { return "TDipSwitch"; }

    TColor SwitchColor() const { return FSwitchColor; }
    void SetSwitchColor(TColor Value);
    // The side toward which the switches' "ON" end points.
    TOrientationType Orientation() const { return FOrientation; }
    void SetOrientation(TOrientationType Value);
    std::uint8_t NumSwitches() const { return FNumSwitches; }
    void SetNumSwitches(std::uint8_t Value);
    // The number as "0"/"1" characters, the first switch (most significant bit) first.
    const std::string& BinaryValueStr() const { return FBinaryValueStr; }
    void SetBinaryValueStr(const std::string& Value);
    std::uint32_t Value() const { return FValue; }
    void SetValue(std::uint32_t Value);

    void Paint() override;

    // --- keyboard and assistive technology: a spin button whose press steps the switches; its
    // number is Value, spoken as the switches in words and what they mean
    bool Focusable() const override { return Parent() && Visible() && Enabled(); }
    // Up and Down step the number by one, Home and End set the lowest and the highest; Space and
    // Return press the picture as a click does.
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    // Raised when a key changes the number (a press raises OnMouseDown instead).
    TNotifyEvent OnChange;
    // What the switches as they stand mean (a board position, say), said after them.
    const std::string& ValueMeaning() const { return FValueMeaning; }
    void SetValueMeaning(const std::string& Value);
    TAccessibleRole AccessibleRole() const override { return arSpinButton; }
    // "DIP switch" unless it is given a name.
    std::string AccessibleName() const override;
    // The switches in words, the first switch first, then their meaning: "Switch 1 on, switch 2
    // off, Position 1".
    std::string AccessibleValue() const override;
    // The switches alone in words: "Switch 1 on, switch 2 off".
    std::string SwitchWords() const;
    std::optional<TAccessibleRange> AccessibleRange() const override;
    bool HasDefaultAction() const override { return true; }
    // The finished picture of the last paint, the control's size when that paint began (in device
    // pixels on a high-density screen).
    const TBitmap& OutputBitmap() const { return *FOutBitmap; }
    bool AxisChanged() const { return FAxisChanged; }
    bool Painted() const { return FPainted; }

private:
    // Takes a pattern: keeps only "0" and "1", fits it to the switch count and derives the number.
    void ApplyPattern(std::string Pattern);
    // Repaints and tells assistive technology of the new value.
    void SwitchesChanged();
    void DrawUpright(int Wb, int Hb, double Ratio);
    void Turn();

    TOrientationType FOrientation = otUp;
    std::uint8_t FNumSwitches = 3;
    std::uint32_t FValue = 0;
    std::string FBinaryValueStr = "000";
    TColor FSwitchColor = clWhite;
    std::unique_ptr<TBitmap> FOutBitmap;
    std::unique_ptr<TBitmap> FWorkBitmap;
    bool FAxisChanged = false;
    bool FPainted = false;
    std::string FValueMeaning;
};
