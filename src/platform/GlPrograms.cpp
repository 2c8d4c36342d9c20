/*
 * Loads the ARB fragment program entry points and keeps one small texel-copying program, switched
 * on and off in place of fixed texturing. Make must succeed in the current context before Use has
 * any effect; a zero id marks the program as absent, which turns Use and Release into no-ops. The
 * entry points are shared by all instances, while the id and the last selection belong to each.
 */
#include "platform/GlPrograms.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "platform/GlCalls.h"

namespace platform {

namespace {

struct ProgramCalls {
    PFNGLGENPROGRAMSARBPROC genPrograms = nullptr;
    PFNGLBINDPROGRAMARBPROC bindProgram = nullptr;
    PFNGLPROGRAMSTRINGARBPROC programString = nullptr;
    PFNGLDELETEPROGRAMSARBPROC deletePrograms = nullptr;

    bool Load() {
        LoadGlCall(genPrograms, "glGenProgramsARB");
        LoadGlCall(bindProgram, "glBindProgramARB");
        LoadGlCall(programString, "glProgramStringARB");
        LoadGlCall(deletePrograms, "glDeleteProgramsARB");
        return genPrograms && bindProgram && programString && deletePrograms;
    }
};

ProgramCalls gl;

// The texel of unit 0 at the fragment's first texture coordinates, as it
// is; the vertices stay on the fixed pipeline, which hands those on.
const char kCopyFragment[] =
    "!!ARBfp1.0\n"
    "TEX result.color, fragment.texcoord[0], texture[0], 2D;\n"
    "END\n";

bool HasExtension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all) return false;
    const std::size_t length = std::strlen(name);
    // A plain substring hit is not enough: "GL_ARB_fragment_program" also begins
    // "GL_ARB_fragment_program_shadow", where the next character is '_', so the search goes on.
    for (const char* at = std::strstr(all, name); at; at = std::strstr(at + length, name)) {
        const bool starts = at == all || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

GLuint Build(const char* source, std::size_t length) {
    GLuint program = 0;
    gl.genPrograms(1, &program);
    if (program == 0) return 0;
    // Errors left by earlier calls are drained, or the check below would blame this program for
    // them.
    while (glGetError() != GL_NO_ERROR) {
    }
    gl.bindProgram(GL_FRAGMENT_PROGRAM_ARB, program);
    gl.programString(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(length), source);
    // The position stays -1 when the whole source was accepted.
    GLint errorAt = -1;
    glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &errorAt);
    if (glGetError() != GL_NO_ERROR || errorAt != -1) {
        gl.bindProgram(GL_FRAGMENT_PROGRAM_ARB, 0);
        gl.deletePrograms(1, &program);
        return 0;
    }
    return program;
}

}  // namespace

bool GlPrograms::Make() {
    // Matches no Kind, so the first Use sets the state whichever it asks for.
    used_ = -1;
    // The length leaves out the terminating null.
    ids_[Copy] = HasExtension("GL_ARB_fragment_program") && gl.Load()
                     ? Build(kCopyFragment, sizeof kCopyFragment - 1)
                     : 0;
    if (ids_[Copy] != 0) glDisable(GL_FRAGMENT_PROGRAM_ARB);
    return ids_[Copy] != 0;
}

void GlPrograms::Release() {
    if (!Available()) return;
    glDisable(GL_FRAGMENT_PROGRAM_ARB);
    gl.bindProgram(GL_FRAGMENT_PROGRAM_ARB, 0);
    gl.deletePrograms(1, &ids_[Copy]);
    ids_[Copy] = 0;
    used_ = -1;
}

void GlPrograms::Use(Kind kind) {
    // used_ mirrors the enable flag, so switching that elsewhere would make this skip a needed
    // change.
    if (!Available() || used_ == kind) return;
    // The program stays bound; enabling it puts it in the place of the
    // fixed texturing.
    if (kind == Copy) {
        gl.bindProgram(GL_FRAGMENT_PROGRAM_ARB, ids_[Copy]);
        glEnable(GL_FRAGMENT_PROGRAM_ARB);
    } else {
        glDisable(GL_FRAGMENT_PROGRAM_ARB);
    }
    used_ = kind;
}

}  // namespace platform
