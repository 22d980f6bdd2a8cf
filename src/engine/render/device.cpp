/*
 * Opens an OpenGL ES 3.0 context in one of two ways: headless through EGL, with a framebuffer of
 * its own standing in for the screen, or on an SDL window the caller made. A non-null _window is
 * what tells the two apart in the methods below. Both ways make the context current first and then
 * read the renderer's name, which decides the quality settings; the headless way creates its
 * screen target last. GL calls act on whichever context is current, so with several devices
 * MakeCurrent comes before any other use.
 */
#include "engine/render/device.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace clay::render {

namespace gl {
void Check(std::string_view what) {
  GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  // GL can hold more than one error flag. The rest are drained here, or the next Check would blame
  // them on a later step; the first is the one reported, and it may stem from any call since the
  // last check.
  while (glGetError() != GL_NO_ERROR) {
  }
  throw std::runtime_error(fmt::format("GL error 0x{:04x} in {}", error, what));
}

std::vector<uint8_t> ReadPixelsTopDown(unsigned framebuffer, int width, int height) {
  std::vector<uint8_t> rows(size_t(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  // With alignment 1 GL pads no row, so rows lie exactly width * 4 bytes apart, as the flip below
  // counts on. This setting and the read framebuffer stay as set here after the call.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  Check("reading pixels back");
  // GL reads the bottom row first; a picture file wants the top row first.
  size_t stride = size_t(width) * 4;
  std::vector<uint8_t> flipped(rows.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.data() + size_t(height - 1 - y) * stride, stride, flipped.data() + size_t(y) * stride);
  return flipped;
}
}  // namespace gl

namespace {

bool HasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  size_t length = std::strlen(name);
  for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name)) {
    // A hit counts only as a whole word of the space-separated list, since one extension's name
    // can be the beginning of another's. At the start of the list there is no character before p
    // to read, so that case is tested first.
    bool startOk = p == list || p[-1] == ' ';
    bool endOk = p[length] == ' ' || p[length] == '\0';
    if (startOk && endOk) return true;
  }
  return false;
}

// The surfaceless platform needs no window system at all; the default display is the fallback for
// EGL builds without it (it then needs a tiny pbuffer to be current on).
EGLDisplay OpenDisplay(bool& surfaceless) {
  // Without a display this asks for the client extensions, and EGL versions that have none return
  // null, which HasExtension takes as an empty list.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  surfaceless = false;
  if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay != nullptr) {
      EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      // A surfaceless display that cannot be opened or initialised is no error yet: control falls
      // through to the default display, and only its failure throws.
      if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
        surfaceless = true;
        return display;
      }
    }
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
    throw std::runtime_error(
        "EGL: no display (neither EGL_MESA_platform_surfaceless nor a default display); install Mesa's EGL "
        "(libegl-mesa0, libgl1-mesa-dri)");
  return display;
}

EGLConfig ChooseConfig(EGLDisplay display) {
  // The first round wants a configuration that can make a pbuffer, the second takes one of any
  // surface type. The type has to be named, because EGL otherwise asks for window support. Depth
  // is not asked for, as headless drawing goes to a framebuffer with its own depth buffer.
  for (EGLint surfaceType : {EGLint(EGL_PBUFFER_BIT), EGLint(EGL_DONT_CARE)}) {
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_SURFACE_TYPE,
                                 surfaceType,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, with a count of 0, so both are tested.
    if (eglChooseConfig(display, attributes, &config, 1, &count) && count > 0) return config;
  }
  throw std::runtime_error("EGL: no configuration renders OpenGL ES 3; Mesa's drivers may be missing");
}

}  // namespace

std::unique_ptr<Device> Device::CreateHeadless(int width, int height, bool logRenderer) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument(
        fmt::format("headless screen {}x{}: both sides must be positive", width, height));
  std::unique_ptr<Device> device(new Device());
  bool surfaceless = false;
  EGLDisplay display = OpenDisplay(surfaceless);
  device->_eglDisplay = display;
  // The bound API is a setting of the calling thread that decides which kind of context
  // eglCreateContext makes, so this comes before it.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) throw std::runtime_error("EGL: OpenGL ES is not available");
  EGLConfig config = ChooseConfig(display);
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) throw std::runtime_error("EGL: could not create an OpenGL ES 3.0 context");
  device->_eglContext = context;
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  EGLSurface surface = EGL_NO_SURFACE;
  // Going without a surface takes both the surfaceless platform and a display that lets a context
  // be current on none. Otherwise a 16x16 pbuffer serves only to make the context current; its
  // size has nothing to do with the screen's.
  if (!surfaceless || !HasExtension(extensions, "EGL_KHR_surfaceless_context")) {
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    if (surface == EGL_NO_SURFACE) throw std::runtime_error("EGL: no surfaceless context and no pbuffer");
  }
  device->_eglSurface = surface;
  device->MakeCurrent();
  device->DetectRenderer(logRenderer);
  device->CreateScreenTarget(width, height);
  return device;
}

// To be called before the window is created: SDL picks the window's pixel format from these
// attributes, and CreateForWindow takes its context version from them too.
void Device::PrepareWindow() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<Device> Device::CreateForWindow(SDL_Window* window) {
  if (window == nullptr) throw std::invalid_argument("Device::CreateForWindow: the window is null");
  std::unique_ptr<Device> device(new Device());
  // Set before MakeCurrent, which would otherwise take the EGL path.
  device->_window = window;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr)
    throw std::runtime_error(fmt::format(
        "SDL could not create an OpenGL ES 3.0 context ({}); was the window made with SDL_WINDOW_OPENGL "
        "after Device::PrepareWindow()?",
        SDL_GetError()));
  device->_sdlContext = context;
  device->MakeCurrent();
  // Applies to the current context, so it follows MakeCurrent. Present then waits for the
  // display's refresh; a driver that refuses is let be, as the result is not checked.
  SDL_GL_SetSwapInterval(1);
  device->DetectRenderer(true);
  return device;
}

Device::~Device() {
  if (_window != nullptr) {
    // Only the context is deleted; the window stays the caller's to destroy.
    if (_sdlContext != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_sdlContext));
    return;
  }
  if (_eglDisplay == nullptr) return;
  if (_eglContext != nullptr) {
    // Another device's context may be current, and the deletions below would then hit its objects,
    // whose names can be the same numbers.
    MakeCurrent();
    DestroyScreenTarget();
  }
  // EGL puts off destroying a context or surface while it is current, so this one is released
  // first.
  eglMakeCurrent(_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (_eglSurface != nullptr) eglDestroySurface(_eglDisplay, _eglSurface);
  if (_eglContext != nullptr) eglDestroyContext(_eglDisplay, _eglContext);
  // The display stays initialised: EGL counts nothing, and terminating it would break another Device
  // open on the same display in this process.
}

void Device::MakeCurrent() {
  if (_window != nullptr) {
    if (SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_sdlContext)) != 0)
      throw std::runtime_error(fmt::format("SDL_GL_MakeCurrent failed: {}", SDL_GetError()));
    return;
  }
  // A context can be current on one thread at a time. Where no pbuffer was made, _eglSurface is
  // EGL_NO_SURFACE and the context is current without one.
  if (!eglMakeCurrent(_eglDisplay, _eglSurface, _eglSurface, _eglContext))
    throw std::runtime_error("eglMakeCurrent failed: the context was lost or belongs to another thread");
}

void Device::DetectRenderer(bool logRenderer) {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  _rendererName = renderer != nullptr ? renderer : "unknown";
  // Mesa's two software rasterisers give their names in this string; a renderer with neither name
  // is treated as a GPU.
  _software = _rendererName.find("llvmpipe") != std::string::npos ||
              _rendererName.find("softpipe") != std::string::npos;
  if (_software) {
    // Measured on the software rasteriser: multisampling costs about as much as the scene itself, and
    // shadow taps are paid per pixel, so take FXAA and a small map. One filtered comparison a pixel
    // (four texels blended) still shows the map's stair along every straight edge; four of them on a
    // rotated grid fade it over two to three texels, for little of the frame (docs/performance.md).
    _quality = Quality{.msaaSamples = 0,
                       .fxaa = true,
                       .shadowMapSize = 1024,
                       .shadowTaps = 2,
                       .filteredShadowTaps = true,
                       .imageEffectsInMemory = true,
                       .deformOnCpu = true,
                       .submitEveryTriangles = 6000};
  } else {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Four samples at most, fewer where the driver offers less: a maximum of 2 gives 2.
    _quality = Quality{
        .msaaSamples = std::min(4, int(maxSamples)), .fxaa = false, .shadowMapSize = 2048, .shadowTaps = 12};
  }
  if (logRenderer)
    LogInfo("render: {} ({})", _rendererName, _software ? "software: FXAA, 1024 shadow map" : "GPU: 4x MSAA");
}

void Device::CreateScreenTarget(int width, int height) {
  glGenFramebuffers(1, &_screenFbo);
  // The colour is a texture, so a picture worked out in memory can be written straight into it.
  glGenTextures(1, &_screenColor);
  glBindTexture(GL_TEXTURE_2D, _screenColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has a single level, while GL's default minifying filter expects mipmaps and would
  // leave it incomplete for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &_screenDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, _screenDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, _screenFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _screenColor, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _screenDepth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(fmt::format("the headless screen target {}x{} is incomplete", width, height));
  _headlessSize = {width, height};
  // Gathers errors from all the calls above, such as storage that could not be allocated.
  gl::Check("creating the headless screen");
}

void Device::DestroyScreenTarget() {
  glDeleteFramebuffers(1, &_screenFbo);
  glDeleteTextures(1, &_screenColor);
  glDeleteRenderbuffers(1, &_screenDepth);
  // GL ignores the name 0 when deleting, so a second call does nothing.
  _screenFbo = _screenColor = _screenDepth = 0;
}

void Device::ResizeHeadless(int width, int height) {
  if (_window != nullptr)
    throw std::logic_error("Device::ResizeHeadless on a window: the window sets its size");
  if (width <= 0 || height <= 0)
    throw std::invalid_argument(
        fmt::format("headless screen {}x{}: both sides must be positive", width, height));
  // The same size keeps the target and its picture; a new size starts with undefined contents
  // until something is drawn or cleared.
  if (glm::ivec2(width, height) == _headlessSize) return;
  MakeCurrent();
  DestroyScreenTarget();
  CreateScreenTarget(width, height);
}

glm::ivec2 Device::ScreenSize() const {
  if (_window == nullptr) return _headlessSize;
  int width = 0, height = 0;
  // The drawable size is in pixels, which on a high-density display can be more than the window's
  // size in screen units.
  SDL_GL_GetDrawableSize(_window, &width, &height);
  return {width, height};
}

void Device::Present() {
  // Headless there is nothing to swap: the picture stays in the framebuffer for ReadScreen.
  if (_window != nullptr) SDL_GL_SwapWindow(_window);
}

// Blocks until the GPU or rasteriser has carried out everything issued so far on the current
// context.
void Device::Finish() { glFinish(); }

// Does not make the context current itself, so the caller must have done so. Returns RGBA bytes,
// top row first.
std::vector<uint8_t> Device::ReadScreen() const {
  glm::ivec2 size = ScreenSize();
  return gl::ReadPixelsTopDown(_screenFbo, size.x, size.y);
}

}  // namespace clay::render
