#pragma once
// An ordered group of image buttons: built from picture names of the menu
// folder, each new button gets the menu's hover and click sounds and drop
// shadow and is stacked in a horizontally centred column. Once per logic
// tick the owner calls Manage with the group's offset; the menu records the
// upper-cased names of the button under the pointer and of the one clicked,
// which the owner asks for with MouseOver and Clicked. Draw takes the same
// offset once per frame.
#include <memory>
#include <string_view>

#include "graphics/TObjectList.h"
#include "platform/String.h"
#include "widgets/TButton.h"

class TGameSound;

class TMenu : public TObjectList<TButton> {
public:
    static const String SoundExt;  // ".wav"

    float x = 0.0f, y = 0.0f;
    float OX = 0.0f, OY = 0.0f;
    int w = 0, h = 0;
    String MouseOverName;
    String ClickedName;
    std::shared_ptr<TGameSound> SoundMouseOver;
    std::shared_ptr<TGameSound> SoundClick;
    int NextY = 0;
    int Gap = 0;
    int AddGap = 0;
    int NoSound = 0;
    int Shadow = 0;
    float ShadowX = 3.0f, ShadowY = 3.0f;
    float ShadowAlpha = 0.5f;
    int ClearClickedName = 1;
    int ClearMouseOverName = 0;
    int AcceptInput = 1;

    // Sound names are files of the sound folder without ".wav"; an empty
    // name loads none.
    static std::shared_ptr<TMenu> Create(const String& soundMouseOver, const String& soundClick, float x,
                                         float y, int gap);
    virtual int Init(const String& soundMouseOver, const String& soundClick, float x, float y, int gap);
    // Kills every button and empties the menu.
    virtual int Kill();

    // Shadow, alpha and captions.
    virtual int SetButtonCaptionRoundCoords(int round, int roundX, int roundY);
    // For buttons added from now on.
    virtual int SetShadow(int on, float shadowX, float shadowY, float alpha);
    virtual int ChangeShadow(int on, float shadowX, float shadowY, float alpha);
    virtual int SetAlpha(float alpha);
    // For the buttons already there.
    virtual int ResetShadow(int on, float shadowX, float shadowY, float alpha);

    // Adding buttons. An empty name names a button after its picture.
    virtual std::shared_ptr<TButton> AddNew(const String& image, const String& imageMouseOver, const String& name,
                                            int cellWidth, int cellHeight, int frames);
    virtual std::shared_ptr<TButton> DoAddNew(const String& image, const String& imageMouseOver,
                                              const String& name, int cellWidth, int cellHeight, int frames);
    virtual int IncreaseHeight(const TButton& button);
    // AddNew with image + "MO" as the hover picture.
    virtual std::shared_ptr<TButton> AddQuick(const String& image, const String& name);
    // AddQuick, plus image + "_disabled" and image + "_down" where those exist.
    virtual std::shared_ptr<TButton> AddQuickAuto(const String& image, const String& name);
    // Two buttons side by side, `gap` pixels apart; a prefix goes before both names.
    virtual int AddPair(const String& first, const String& second, int gap, const String& prefix);
    // The first button of that name in any letter case, or null.
    virtual std::shared_ptr<TButton> FindButton(std::u16string_view name) const;

    // Layout.
    virtual int StoreOriginalCoords();
    virtual int SetX(float newX);
    virtual int SetY(float newY);
    virtual int SetPairX(const String& first, const String& second, int newX);
    virtual int ScaleMenu(float scaleX, float scaleY);
    virtual int CalcCoords();
    virtual int CalcLeft();
    virtual int CalcTop();
    virtual int CalcWidth();
    virtual int CalcHeight();
    virtual int CentreHoriz();
    virtual int CentreVert();
    virtual int Centre();
    // One column, buttons `gap` pixels apart, centred on the screen.
    virtual int MakeColumn(int gap);
    // One row, buttons `gap` pixels apart edge to edge, centred on the screen.
    virtual int MakeRow(int gap);

    // Button states (the recorded names stay).
    virtual int ClearStates();
    virtual int ClearScale();
    virtual int ClearGlow();
    virtual int ClearMouseClick();
    virtual int ClearMouseOver();

    // Queries by name, in any letter case. Clicked answers 1 once per click.
    virtual int Clicked(std::u16string_view name);
    virtual int MouseOver(std::u16string_view name);

    // Per tick and per frame.
    virtual int ManageNoSound(float offsetX, float offsetY);
    virtual int Precache();
    // 1 when the buttons were managed; 0 while a screen fade runs, while
    // AcceptInput is 0 or while the pointer is switched off.
    virtual int Manage(float offsetX, float offsetY);
    virtual int ManageFixedGlowOnly();
    virtual int ManageScaleOnMO();
    virtual int Draw(float offsetX, float offsetY);
};

// Check buttons: one menu button with the pictures name / name + "MO" while
// off and name + "On" / name + "OnMO" while on, named by the name.
int vqAddCheckButton(TMenu& menu, int state, const String& name);
int vqReloadCheckButton(TMenu& menu, TButton& button, int state);
// The same with the shared pictures "check" / "checkMO" and "checkOn" /
// "checkOnMO" for every check button.
int vqAddCheckButtonV2(TMenu& menu, int on, const String& name);
int vqReloadCheckButtonV2(TMenu& menu, TButton& button, int on);
// Radio buttons: name / name + "MO", or for the selected one (the name
// exactly) name + "On" with name + "OnMO" when it has an own hover picture,
// else name + "MO".
int vqAddRadioButton(TMenu& menu, const String& name, const String& selected, int ownOverImage);
// Reloads every button of the menu so that the one named `selected` (in
// any letter case) shows as selected.
int vqReloadRadioButtons(TMenu& menu, const String& selected, int ownOverImage);
