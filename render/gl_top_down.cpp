/*
 * Tells whether the window can be drawn into with its rows top-down, and switches the clip origin
 * for it. A GL ES build answers no and its switch does nothing; elsewhere GlCanDrawTopDown has to
 * be true before GlDrawTopDown is called, since glClipControl may be absent.
 */
#include "render/gl_top_down.h"

#include "render/gl_api.h"

namespace tolv {

#if defined(TOLV_GLES)

bool GlCanDrawTopDown() {
  return false;
}

void GlDrawTopDown(bool) {}

#else

namespace {

bool HasClipControl() {
#if defined(TOLV_GL_LOADER)
  // A pointer alone proves little, as a lookup may return one for a function the context does not
  // support.
  return glClipControl != nullptr && GlContextVersion() >= 45;
#else
  return epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
#endif
}

// Gives -1 when the query fails, which matches none of the sizes accepted below.
GLint WindowBits(GLenum attachment, GLenum channel) {
  GLint bits = -1;
  glGetError();  // an older error would be taken for this query's
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, channel, &bits);
  return glGetError() == GL_NO_ERROR ? bits : -1;
}

bool WindowHoldsEightBitColour() {
  GLint doubleBuffered = GL_FALSE;
  glGetIntegerv(GL_DOUBLEBUFFER, &doubleBuffered);
  // The window's framebuffer names its buffers this way, not as colour attachments.
  const GLenum drawn = doubleBuffered ? GL_BACK_LEFT : GL_FRONT_LEFT;
  const GLint alpha = WindowBits(drawn, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
  return WindowBits(drawn, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == 8 &&
         WindowBits(drawn, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == 8 &&
         WindowBits(drawn, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == 8 && (alpha == 0 || alpha == 8);
}

}  // namespace

bool GlCanDrawTopDown() {
  return HasClipControl() && WindowHoldsEightBitColour();
}

void GlDrawTopDown(bool topDown) {
  // glClipControl sets origin and depth range together, so the GL's default depth range is passed
  // along unchanged.
  glClipControl(topDown ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
}

#endif

}  // namespace tolv
