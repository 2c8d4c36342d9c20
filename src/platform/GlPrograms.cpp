#include "platform/GlPrograms.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/GlCalls.h"

namespace platform {

namespace {

struct ShaderCalls {
    PFNGLCREATESHADERPROC createShader = nullptr;
    PFNGLSHADERSOURCEPROC shaderSource = nullptr;
    PFNGLCOMPILESHADERPROC compileShader = nullptr;
    PFNGLGETSHADERIVPROC getShaderiv = nullptr;
    PFNGLDELETESHADERPROC deleteShader = nullptr;
    PFNGLCREATEPROGRAMPROC createProgram = nullptr;
    PFNGLATTACHSHADERPROC attachShader = nullptr;
    PFNGLLINKPROGRAMPROC linkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC getProgramiv = nullptr;
    PFNGLDELETEPROGRAMPROC deleteProgram = nullptr;
    PFNGLUSEPROGRAMPROC useProgram = nullptr;

    bool Load() {
        LoadGlCall(createShader, "glCreateShader");
        LoadGlCall(shaderSource, "glShaderSource");
        LoadGlCall(compileShader, "glCompileShader");
        LoadGlCall(getShaderiv, "glGetShaderiv");
        LoadGlCall(deleteShader, "glDeleteShader");
        LoadGlCall(createProgram, "glCreateProgram");
        LoadGlCall(attachShader, "glAttachShader");
        LoadGlCall(linkProgram, "glLinkProgram");
        LoadGlCall(getProgramiv, "glGetProgramiv");
        LoadGlCall(deleteProgram, "glDeleteProgram");
        LoadGlCall(useProgram, "glUseProgram");
        return createShader && shaderSource && compileShader && getShaderiv && deleteShader && createProgram &&
               attachShader && linkProgram && getProgramiv && deleteProgram && useProgram;
    }
};

ShaderCalls gl;

// The picture's texture is on unit 0, which an unset sampler names.
const char* const kCopyVertex =
    "#version 110\n"
    "varying vec2 place;\n"
    "void main() { place = gl_MultiTexCoord0.xy; gl_Position = ftransform(); }\n";
const char* const kCopyFragment =
    "#version 110\n"
    "uniform sampler2D picture;\n"
    "varying vec2 place;\n"
    "void main() { gl_FragColor = texture2D(picture, place); }\n";

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = gl.createShader(stage);
    if (shader == 0) return 0;
    gl.shaderSource(shader, 1, &source, nullptr);
    gl.compileShader(shader);
    GLint done = GL_FALSE;
    gl.getShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done != GL_TRUE) {
        gl.deleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    if (vertex != 0 && fragment != 0) program = gl.createProgram();
    if (program != 0) {
        gl.attachShader(program, vertex);
        gl.attachShader(program, fragment);
        gl.linkProgram(program);
        GLint done = GL_FALSE;
        gl.getProgramiv(program, GL_LINK_STATUS, &done);
        if (done != GL_TRUE) {
            gl.deleteProgram(program);
            program = 0;
        }
    }
    // Attached shaders live on with the program.
    if (vertex != 0) gl.deleteShader(vertex);
    if (fragment != 0) gl.deleteShader(fragment);
    return program;
}

}  // namespace

bool GlPrograms::Make() {
    used_ = -1;
    ids_[Copy] = GlMajorVersion() >= 2 && gl.Load() ? Link(kCopyVertex, kCopyFragment) : 0;
    return ids_[Copy] != 0;
}

void GlPrograms::Release() {
    if (!Available()) return;
    gl.useProgram(0);
    gl.deleteProgram(ids_[Copy]);
    ids_[Copy] = 0;
    used_ = -1;
}

void GlPrograms::Use(Kind kind) {
    if (!Available() || used_ == kind) return;
    gl.useProgram(ids_[kind]);
    used_ = kind;
}

}  // namespace platform
