#pragma once
// The base of every modal dialog: a panel (a picture, or a plain grey box),
// a caption, an optional button menu, optional header sprite, text header
// and pictures, and optional slide, fade and dim transitions. It never
// blocks: while it is open its owner calls only its Manage every logic tick
// and draws it last every frame. A subclass's Manage returns 0 while the
// dialog is open and, on one tick only, 1 for OK or Yes and -1 for No or
// Cancel. A dialog is shown once: owners make a new one for every showing.
//
// Start saves Game->IgnoreEscapeKey and sets it, so that the core leaves the
// Escape hit for the dialog; closing writes the saved value back unless
// ReenableEscapeKey was cleared (a parent dialog does that for its child).
#include <memory>

#include "platform/String.h"

namespace platform {
class Image;
class ImageFont;
}  // namespace platform
class TAnimation;
class TBitmapFont;
class TColor;
class TGameChannel;
class TGameImage;
class TGameSound;
class TLabel;
class TMenu;
class TShadow;
class TSprite;

class TDialog {
public:
    TDialog();
    virtual ~TDialog();

    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<platform::Image> Background;  // null: a box in DialogColor
    int Active = 0;
    int Disabled = 0;
    std::shared_ptr<TShadow> Shadow;
    int DrawHighlight = 1;
    int w = 0, h = 0;
    int x = 0, y = 0;
    int Border = 20;
    std::shared_ptr<TColor> DialogColor;
    std::shared_ptr<TMenu> Menu;
    int MenuShow = 1;
    int Centre = 1;
    int FixedWidth = 0;
    int WordWrapWidth = 0;
    int ReenableEscapeKey = 1;
    int OldIgnoreEscapeKey = 0;
    int CaptionOX = 0, CaptionOY = 0;
    int CaptionOffsetX = 0, CaptionOffsetY = 0;
    int CaptionCentreVert = 0;
    int MenuOX = 0, MenuOY = 0;
    std::shared_ptr<TSprite> Header;
    String Ext = u".png";
    std::shared_ptr<TLabel> TextHeader;
    std::shared_ptr<TGameImage> Picture;
    int PictureX = 0, PictureY = 0;
    float PictureScale = 1.0f;
    float PictureAngle = 0.0f;
    std::shared_ptr<TShadow> PictureShadow;
    std::shared_ptr<TGameImage> Picture2;
    int Picture2X = 0, Picture2Y = 0;
    float Picture2Scale = 1.0f;
    float Picture2Angle = 0.0f;
    std::shared_ptr<TShadow> Picture2Shadow;
    std::unique_ptr<TAnimation> TransitionIn, TransitionOut;
    int Transitioning = 0;  // 0 none, 1 in, 2 out
    float DimBackground = 0.0f;
    int FadeDialog = 0;
    int CloseResultTemp = 0;
    int CloseResult = 0;
    std::shared_ptr<TGameChannel> FadeChannel;
    int Slide = 0;  // 0 none, 1 top, 2 right, 3 bottom, 4 left, 5 one of them at random
    int SlideSine = 0;
    int SlideExtra = 0;
    float OffsetX = 0.0f, OffsetY = 0.0f;
    float Alpha = 1.0f;
    std::shared_ptr<TGameSound> ActivateSound;
    std::shared_ptr<TGameSound> SlideInSound, SlideOutSound;

    // A width other than 0 fixes the width and wraps the caption to it.
    virtual int Init(const String& caption, std::shared_ptr<platform::Image> background, int width, int height,
                     int px, int py);
    virtual int Start();
    virtual int SetupCaption(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                             std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont);
    virtual int SetupTextHeader(const String& text, std::shared_ptr<platform::ImageFont> imageFont,
                                std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                                std::shared_ptr<TBitmapFont> bitmapFont, int px, int py, int centreVertically);
    virtual int SetSlide(int side, int sine);
    virtual int SetTransitions(int inMs, int outMs, float dim, int fade, int side, int sine);
    virtual int CalcAll();
    virtual int CalcSize();
    virtual int CalcXY();
    virtual int CalcOffset();
    virtual int CaptionGetCentredX();
    virtual int HeaderLoad(const String& image, float px, float py);
    virtual int SetLabelsXY();
    virtual int MenuPosition();
    virtual int MenuGetCentredX();
    virtual int Manage();
    // 0 while the dialog is inactive, else 1.
    virtual int ManageCore();
    // 1 on the tick the out transition ends.
    virtual int ManageTransitions();
    virtual int Draw();
    virtual int SetAlphas(float alpha);
    virtual int SetWordWrap(int width);
    virtual int DoDrawHighlight(float alpha);
    // Without an out transition the dialog is finished at once and the
    // result comes back; with one the result waits for its end (0 now).
    virtual int Close(int result);
    virtual int Finalise();
    virtual int Kill();

protected:
    // The menu centred in the panel with its bottom Border above the
    // panel's bottom (or at MenuOX, MenuOY), then managed once silently.
    int PlaceMenu();
    // The panel height of a caption over a row of buttons, `gap` between.
    int CaptionOverMenuHeight(int gap);
};
