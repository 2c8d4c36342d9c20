/*
 * The floor the probe compares the game with: the least a program on the
 * same libraries does to show what the game shows first. It opens an
 * 800 x 600 SDL2 window with an OpenGL context and, unless "silent" is
 * given, an OpenAL device and context (as the game does at its start),
 * then draws one of these (on Mesa's software renderer with one rasterizing
 * thread, as the game asks for):
 *   clear    one cleared frame;
 *   picture  one frame with an 800 x 600 picture drawn over the clear,
 *            blended by its alpha (one textured quad);
 *   splash   the maker's splash at the game's timing: the picture fading
 *            in over 1250 ms, held 1500 ms (nothing drawn again), fading
 *            out over 1250 ms, one frame every 1/60 s; then the last frame.
 * and then waits for events until it is asked to close.
 *
 * Usage: probe-floor clear|picture|splash [silent]
 * Built by scripts/probe.sh --floor.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kWidth = 800, kHeight = 600 };

static GLuint MakePicture(void) {
    uint32_t* pixels = malloc(sizeof(uint32_t) * kWidth * kHeight);
    if (!pixels) return 0;
    /* Every texel differs, so that no path of the renderer gets it cheaper
     * than a real picture. */
    for (uint32_t i = 0; i < kWidth * kHeight; ++i) pixels[i] = 0xFF000000u | ((i * 2654435761u) >> 8);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    free(pixels);
    return texture;
}

static void DrawFrame(SDL_Window* window, GLuint picture, float alpha) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (picture != 0) {
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0); glVertex2f(-1, 1);
        glTexCoord2f(1, 0); glVertex2f(1, 1);
        glTexCoord2f(1, 1); glVertex2f(1, -1);
        glTexCoord2f(0, 1); glVertex2f(-1, -1);
        glEnd();
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
    }
    SDL_GL_SwapWindow(window);
}

static int Closed(void) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return 1;
    return 0;
}

/* The splash's fades; 1 when the window was closed meanwhile. */
static int Splash(SDL_Window* window, GLuint picture) {
    const Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 0;; ++frame) {
        const Uint64 at = frame * 1000 / 60;
        const Uint64 now = SDL_GetTicks64() - start;
        if (at > now) SDL_Delay((Uint32)(at - now));
        if (Closed()) return 1;
        if (at >= 4000) return 0;
        if (at < 1250) DrawFrame(window, picture, (float)at / 1250.0f);
        else if (at >= 2750) DrawFrame(window, picture, (float)(4000 - at) / 1250.0f);
    }
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    const int silent = argc > 2 && strcmp(argv[2], "silent") == 0;
    if (strcmp(mode, "clear") != 0 && strcmp(mode, "picture") != 0 && strcmp(mode, "splash") != 0) {
        fprintf(stderr, "usage: %s clear|picture|splash [silent]\n", argv[0]);
        return 2;
    }
    /* One rasterizing thread for Mesa's software renderer, as the game
     * asks for unless the environment says otherwise. */
    setenv("LP_NUM_THREADS", "1", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Zellomar floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    ALCdevice* device = silent ? NULL : alcOpenDevice(NULL);
    ALCcontext* sound = device ? alcCreateContext(device, NULL) : NULL;
    if (sound) alcMakeContextCurrent(sound);
    const GLuint picture = strcmp(mode, "clear") == 0 ? 0 : MakePicture();
    int closed = 0;
    if (strcmp(mode, "splash") == 0) closed = Splash(window, picture);
    if (!closed) {
        DrawFrame(window, picture, strcmp(mode, "splash") == 0 ? 0.0f : 1.0f);
        SDL_Event event;
        while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        }
    }
    if (sound) {
        alcMakeContextCurrent(NULL);
        alcDestroyContext(sound);
    }
    if (device) alcCloseDevice(device);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
