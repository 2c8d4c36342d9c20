/*
 * Shows a logo at start-up by setting up a local TSplashScreen and then running DoSplash, which
 * comes last so that it finds every setting in place. Game must exist already, because its
 * DataPrefix begins each path.
 */
#include "screens/MakerSplash.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"
#include "screens/TSplashScreen.h"

int QuorvanelSplash(int sound, int withBackground) {
    TSplashScreen splash;
    splash.Init(Game->DataPrefix + u"data/graphics/quorvanellogo.png", Game->DataPrefix + u"data/sound/splash.wav",
                sound, 1);
    const String backgroundPath = Game->DataPrefix + u"data/graphics/splashbg.jpg";
    // The backdrop is optional: unless the flag is exactly 1 and the file exists, background stays
    // as TSplashScreen made it.
    if (withBackground == 1 && ccFileExists(backgroundPath) == 1) {
        splash.background = ccLoadBitmap(backgroundPath, 0);
        ccCreateFrames(*splash.background);
    }
    splash.BackgroundXSpeed = 20.0f;
    splash.BackgroundYSpeed = 10.0f;
    splash.BackgroundZoomSpeed = 0.02f;
    splash.BackgroundFadeTime = 250.0f;
    splash.SampleRate = 0.9f;
    splash.InitTimes(1250, 1500, 1250);
    splash.DoSplash();
    return 0;
}

int PortalSplash(int in, int full, int out, int number) {
    TSplashScreen splash;
    if (in != 0) splash.TimeIn = static_cast<float>(in);
    if (full != 0) splash.TimeFull = static_cast<float>(full);
    if (out != 0) splash.TimeOut = static_cast<float>(out);
    // A number of 0 adds no digits: 0 gives "portallogo" and 2 gives "portallogo2".
    const String stem = Game->DataPrefix + u"data/portallogo" + (number != 0 ? ccIntToString(number) : String());
    const String png = stem + u".png";
    splash.Init(ccFileExists(png) == 1 ? png : stem + u".jpg", String(), 1, 0);
    splash.DoSplash();
    return 0;
}
