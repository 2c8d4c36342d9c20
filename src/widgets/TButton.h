#pragma once
// The polled image button: normal, hover, pressed and disabled pictures, a
// hover and a click sound, an optional caption, glow and hover growth. Its
// owner (usually a button menu) writes offx and offy, calls Manage once per
// logic tick and Draw once per frame, and reads MouseOver and Clicked.
//
// A click is a pointer press (any button) in the tick, while the pointer is
// inside the unscaled picture: the first enabled button under the pointer
// that reads the tick's presses takes them, so buttons managed later in the
// tick see none. An OK button is also clicked by Enter, and by Space unless
// switched off, wherever the pointer is.
#include <memory>

#include "graphics/TSprite.h"
#include "platform/String.h"

namespace platform {
class Channel;
class ImageFont;
}  // namespace platform
class TBitmapFont;
class TColor;
class TGameImage;
class TGameSound;
class TLabel;
class TMouseRepeat;
class TShadow;

class TButton : public TSprite {
public:
    static const String Ext;       // ".png"
    static const String SoundExt;  // ".wav"

    TButton();
    ~TButton() override;

    std::shared_ptr<TGameImage> ImageDisabled;
    std::shared_ptr<TGameImage> ImageMouseClick;
    std::shared_ptr<TGameImage> ImageMouseOver;
    std::shared_ptr<TGameSound> SoundMouseOver;
    std::shared_ptr<TGameSound> SoundClick;
    std::shared_ptr<TGameSound> SoundClick2;  // repeated clicks of a held button
    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<TColor> CaptionDisabledColor;
    std::unique_ptr<TMouseRepeat> MouseRepeat;
    int Active = 1;
    int AlwaysDraw = 0;
    int Animated = 0;
    int ClickDisabled = 1;
    int ClickWhenDown = 0;
    int Disabled = 0;
    int OKButton = 0;
    int OKButtonUseSpace = 1;
    int StayDown = 0;
    int UseGlowOnMO = 1;
    int UseMenuPath = 0;
    int (*MouseOverUserFunction)() = nullptr;  // nonzero: the pointer counts as not over
    int Clicked = 0;
    int MouseOver = 0;
    int AutoGlowOnMO = 0;
    std::shared_ptr<TColor> CaptionDownColor;
    float CaptionDownScale = 1.0f;
    float CaptionDownOffsetX = 0.0f, CaptionDownOffsetY = 0.0f;
    std::shared_ptr<platform::Channel> ChannelMouseOver, ChannelClick;
    int FixedGlowOnMO = 0;
    int FixedGlowOnMOUseMO = 0;
    float MouseClickCounter = 0.0f;   // ticks left for the pressed picture
    float MouseClickDuration = 0.0f;  // ticks
    int NoSound = 0;
    int OldRoundedCoords = 0;
    float ScaleOnMOMax = 1.0f;
    float ScaleOnMO = 1.0f;
    float ScaleOnMOUpSpeed = 0.03f;
    float ScaleOnMODownSpeed = 0.01f;

    // Overrides of the sprite.
    int CentreX(int y) override;
    int Draw() override;
    int Init() override;
    // Stops the button's own channels (only without a channel pool) and
    // drops them, the caption and the repeater; pictures and sounds stay.
    int Kill() override;

    int ClearClick();
    // 1 when the click is accepted; a refused click changes nothing.
    int Click(int useSecondSound);
    static std::shared_ptr<TButton> CreateSpecial(const String& image, const String& imageMouseOver,
                                                  const String& soundMouseOver, const String& soundClick);
    int DrawCaption();
    int FixedGlowOnMOActivate();
    // The menu folder when UseMenuPath is set, else the image folder.
    String GetPath() const;
    // Pictures and sounds by name (empty names keep what is loaded); a
    // frame count above 1 loads an animation strip of cells of that size.
    // Names the button after the picture and clears its click state.
    int Load(const String& image, const String& imageMouseOver, const String& soundMouseOver,
             const String& soundClick, int cellWidth, int cellHeight, int frames);
    int LoadDisabled(const String& image);
    int LoadImages(const String& image, const String& imageMouseOver, int cellWidth, int cellHeight,
                   int frames);
    int LoadMouseClick(const String& image, int milliseconds);
    int Manage();
    int ManageNoSound();
    int ManageScaleOnMO();
    int MoveBy(float dx, float dy);
    int MoveTo(float px, float py);
    int PlayClick();
    int PlayClick2();
    int PlayMouseOver();
    int Precache();
    int SetFixedGlowOnMO(float glowMax, float glowSpeed, int keepMouseOverPicture);
    int SetAutoGlow(float low, float high, float glowSpeed, int onMouseOver);
    int SetupCaption(const String& text, std::shared_ptr<platform::ImageFont> imageFont,
                     std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                     std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor);
    int SetupCaptionDown(std::shared_ptr<TColor> color, float scale, float offsetX, float offsetY);
    int SetupMouseRepeat(int initialDelay, int repeatDelay);
    int SetupScaleOnMO(float growthLimit, float upSpeed, float downSpeed);
    // A click from the keyboard or the owner: shows and sounds like one.
    int SimulateClick();
};
