#pragma once
// The drawable of every screen: one named image at a float position with
// velocity and gravity, frame animation, scale, rotation, alpha, a tint, a
// drop shadow, a glow pass and an optional sprite carried along. Its owner
// decides which per-tick operations run (they advance by Delta) and draws
// it once per frame.
#include <memory>

#include "platform/String.h"

class TColor;
class TGameImage;
class TSineCounter;
class TSprite;

// Called when the frame animation reaches one of its bounds.
using TSpriteHook = int (*)(TSprite& sprite);

class TSprite {
public:
    TSprite();
    virtual ~TSprite();

    String name;
    int active = 0;
    int visible = 1;
    float x = 0.0f, y = 0.0f;
    float offx = 0.0f, offy = 0.0f;
    int UseOffset = 0;
    float dx = 0.0f, dy = 0.0f;
    float xspeed = 0.0f, yspeed = 0.0f;
    float speed = 0.0f;
    float xgravity = 0.0f, ygravity = 0.0f;
    int w = 0, h = 0;
    float w2 = 0.0f, h2 = 0.0f;
    std::shared_ptr<TGameImage> image;
    int RoundCoords = 0;
    int ImageFrame = 0;
    std::shared_ptr<TColor> Color;
    int Shadow = 0;
    float ShadowX = 3.0f, ShadowY = 3.0f;
    float ShadowAlpha = 0.5f;
    int frame = 0;
    int FramesTotal = 1;
    float AnimCounter = 0.0f;
    int AnimLength = 1000;
    int AnimCounterDir = 0;   // 0: the counter runs down in forward play
    int AnimReverse = 0;
    int PingPong = 0;
    float FrameLength = 0.0f;
    int Loop = 1;
    int LoopCount = 0;        // passes left before Loop turns off; 0 = for ever
    float ScaleX = 1.0f, ScaleY = 1.0f;
    float BaseScaleX = 1.0f, BaseScaleY = 1.0f;
    float ScaleXSpeed = 0.1f, ScaleYSpeed = 0.1f;
    float ScaleCounter = 0.0f;
    int ScaleLength = 1000;
    float Rotation = 0.0f;    // degrees
    float RotationSpeed = 1.0f;
    float RotationCounter = 0.0f;
    int RotationLength = 1000;
    int RotationLoop = 0;
    int UseAlpha = 1;
    float Alpha = 1.0f;
    int GlowMode = 0;         // 0 none, 1 constant, 2 decaying, 3 pulsing
    float Glow = 0.0f;
    float GlowSpeed = 0.0f;
    float GlowMin = 0.0f, GlowMax = 1.0f;
    float GlowRange = 1.0f;
    std::shared_ptr<TSineCounter> GlowCounter;
    std::shared_ptr<TGameImage> AlternativeImage;
    std::shared_ptr<TSineCounter> MiscSineCounter;
    float cx = 0.0f, cy = 0.0f;
    TSpriteHook AnimStoppedFunction = nullptr;
    float ox = 0.0f, oy = 0.0f;
    std::shared_ptr<TSprite> AttachedSprite;
    int KillAttachedSprite = 1;

    static std::shared_ptr<TSprite> Create(const std::shared_ptr<TGameImage>& picture, float x, float y);
    // Loads Game->ImagePath + file + ".png" mid-handled; with centre set the
    // sprite stands at the middle of the screen.
    static std::shared_ptr<TSprite> CreateFromFile(const String& file, float x, float y, int centre,
                                                   int flags);

    // Operations in slot order.
    virtual int AnimBoundsCheckLower();
    virtual int AnimBoundsCheckUpper();
    virtual int BoundsCheck();
    virtual int Centre();
    virtual int CentreX(int vertical);
    virtual int ClearRotation();
    virtual int ClearScale();
    virtual int ClearTransformations();
    virtual int DoDraw();
    virtual int Draw();
    // Additive pass tinted intensity x (red, green, blue); 1 drawn, 0 when
    // invisible. A picture given is drawn in place of the sprite's own.
    virtual int DrawLight(float intensity, float red, float green, float blue,
                          const std::shared_ptr<TGameImage>& other);
    virtual int DrawNormal();
    virtual int DrawRounded();
    virtual int DrawShadow(const std::shared_ptr<TGameImage>& picture, int imageFrame, int scrolled);
    virtual int DrawWithOffset();
    virtual int GetAnimFrame() const;
    virtual int GetSize();
    virtual float Height() const;
    virtual int Init();
    virtual int Kill();
    // 1 on a tick in which the animation reached a bound.
    virtual int ManageAnim();
    virtual int ManageGlow();
    virtual int ManageRotation();
    virtual int ManageScale();
    virtual int Move();
    virtual int MoveAttachedSprite();
    virtual int MoveDown();
    virtual int MoveForward();
    virtual int MoveLeft();
    virtual int MoveOriginalCoords();
    virtual int MoveRight();
    virtual int MoveUp();
    virtual int OutOfBounds() const;
    virtual int RandomiseAnimPos();
    virtual int ScaleOriginalCoords();
    virtual int SetGlow(int mode, float glow, float glowSpeed, float low, float high);
    virtual int SetImage(const std::shared_ptr<TGameImage>& picture);
    virtual int SetName(const String& text);
    virtual int SetPosition(float px, float py);
    virtual int SetScaleXY(float scaleX, float scaleY);
    virtual int SetShadow(int on, float offsetX, float offsetY, float alpha);
    virtual int SetupAnim(int frames, int milliseconds, int counterDir, int reverse, int randomStart,
                          int pingPong, int loop);
    virtual int SetupRotation(float rotationSpeed, int milliseconds, int loop, int randomStart);
    virtual int SetupScale(float xSpeed, float ySpeed, int milliseconds);
    virtual int Stop();
    virtual int StopAnim();
    virtual int StoreCentreCoords();
    virtual int StoreOriginalCoords();
    virtual float Width() const;

protected:
    // Frame and picture that the drawing passes show now.
    int FrameToDraw() const;
    const std::shared_ptr<TGameImage>& PictureToDraw() const;
    // Draws a frame of the picture by its handle; nothing without a picture.
    static void DrawPicture(const std::shared_ptr<TGameImage>& picture, int imageFrame, float px, float py);
};
