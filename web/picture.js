// The picture on the canvas. Where the browser has WebGL 2 on graphics
// hardware (or the address asks for it with ?picture=webgl2), the program hands
// over only the screen (one RGBA pixel per screen pixel, the changed rows),
// and a fragment shader draws it at the canvas's size with the program's
// sharp scaler rule (platform/picture/PictureScaler.h) in whole numbers, so
// that every pixel equals the scaler's: only the changed part of the canvas is drawn
// (a scissor; the drawing buffer is kept between frames). Without WebGL 2, or
// while its context is lost, the program scales the picture itself and the
// page puts its changed part on a 2D canvas: the canvas itself when WebGL 2
// was never had, else a 2D canvas laid over it (a canvas keeps the kind of
// its first context) that takes no input, until the context comes back.
// WebGL drawn in software, as where no graphics driver is at hand, costs
// several times what the 2D canvas does (the browser reads the picture back
// at every frame), so there the 2D canvas is the way unless asked otherwise;
// ?picture=2d asks for it everywhere. The 2D canvas has fewer pixels than
// the display where it has two or more per CSS pixel (pixelRatio below).
//
// window.resonanzPicture(canvas, changed) returns the painter; `changed()`
// is called when it starts or stops scaling the screen itself, so that the
// program hands the whole picture over again.
window.resonanzPicture = function (canvas, changed) {
  'use strict';
  const kVertexShader = `#version 300 es
    // One triangle over the whole canvas.
    void main() {
      vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
      gl_Position = vec4(corner - 1.0, 0.0, 1.0);
    }`;
  // Along each axis, output pixel p covers [p * S, p * S + S) in 1/n screen
  // pixels (S screen pixels shown as n), screen pixel i covers [i * n, i * n + n);
  // the weights in 256ths are the rounded running coverage. Each row is mixed
  // across and rounded first, then the rows down, as the scaler does.
  const kFragmentShader = `#version 300 es
    precision highp float;
    precision highp int;
    precision highp usampler2D;
    uniform usampler2D screen;
    uniform ivec2 screenSize;
    uniform ivec2 pictureSize;
    out vec4 colour;
    void main() {
      ivec2 p = ivec2(gl_FragCoord.xy);
      p.y = pictureSize.y - 1 - p.y;
      ivec2 from = p * screenSize, to = from + screenSize;
      ivec2 first = from / pictureSize, last = (to - 1) / pictureSize;
      uvec4 sum = uvec4(128u);
      int coveredY = 0, givenY = 0;
      for (int i = first.y; i <= last.y; ++i) {
        coveredY += min(to.y, (i + 1) * pictureSize.y) - max(from.y, i * pictureSize.y);
        int upToY = (coveredY * 512 + screenSize.y) / (screenSize.y * 2);
        uint weightY = uint(upToY - givenY);
        givenY = upToY;
        uvec4 row = uvec4(128u);
        int coveredX = 0, givenX = 0;
        for (int j = first.x; j <= last.x; ++j) {
          coveredX += min(to.x, (j + 1) * pictureSize.x) - max(from.x, j * pictureSize.x);
          int upToX = (coveredX * 512 + screenSize.x) / (screenSize.x * 2);
          row += texelFetch(screen, ivec2(j, i), 0) * uint(upToX - givenX);
          givenX = upToX;
        }
        sum += (row >> 8u) * weightY;
      }
      colour = vec4(sum >> 8u) / 255.0;
    }`;

  let gl = null;        // while it draws
  let texture = null, uniforms = null;
  let textureWidth = 0, textureHeight = 0;
  let flat = null;      // the 2D context of the fallback
  let overlay = null;   // the 2D canvas over a WebGL one

  // Whether to draw with WebGL 2 at all: asked for, or on graphics hardware.
  function wanted() {
    const asked = new URLSearchParams(location.search).get('picture');
    if (asked === 'webgl2') return true;
    if (asked === '2d') return false;
    const probe = document.createElement('canvas').getContext('webgl2');
    if (!probe) return false;
    const info = probe.getExtension('WEBGL_debug_renderer_info');
    const renderer = String(probe.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : probe.RENDERER));
    const lose = probe.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return !/swiftshader|llvmpipe|softpipe|software|basic render/i.test(renderer);
  }

  function compile(type, source) {
    const s = gl.createShader(type);
    gl.shaderSource(s, source);
    gl.compileShader(s);
    return s;
  }
  // Sets up the drawing on a (new or restored) context; false if it fails.
  function setUp(context) {
    gl = context;
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl.VERTEX_SHADER, kVertexShader));
    gl.attachShader(program, compile(gl.FRAGMENT_SHADER, kFragmentShader));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
      console.warn('picture shader: ' + gl.getProgramInfoLog(program));
      gl = null;
      return false;
    }
    gl.useProgram(program);
    uniforms = {
      screen: gl.getUniformLocation(program, 'screen'),
      screenSize: gl.getUniformLocation(program, 'screenSize'),
      pictureSize: gl.getUniformLocation(program, 'pictureSize'),
    };
    gl.uniform1i(uniforms.screen, 0);
    gl.bindVertexArray(gl.createVertexArray());
    gl.activeTexture(gl.TEXTURE0);
    texture = null;
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    gl.enable(gl.SCISSOR_TEST);
    textureWidth = textureHeight = 0;
    return true;
  }

  function flatContext() {
    if (flat) return flat;
    if (!hadWebGl) {
      flat = canvas.getContext('2d', { alpha: false });
      return flat;
    }
    if (!overlay) {
      overlay = document.createElement('canvas');
      overlay.id = 'screen-fallback';
      overlay.setAttribute('aria-hidden', 'true');
      overlay.width = canvas.width;
      overlay.height = canvas.height;
      overlay.style.width = canvas.style.width;
      overlay.style.height = canvas.style.height;
      canvas.after(overlay);
    }
    overlay.style.display = '';
    flat = overlay.getContext('2d', { alpha: false });
    return flat;
  }

  const attributes = { alpha: false, antialias: false, depth: false, stencil: false,
                       premultipliedAlpha: false, preserveDrawingBuffer: true };
  const context = wanted() ? canvas.getContext('webgl2', attributes) : null;
  const hadWebGl = context !== null;
  if (!hadWebGl || !setUp(context)) flatContext();
  canvas.addEventListener('webglcontextlost', event => {
    event.preventDefault();  // so that it can come back
    gl = null;
    changed();
  });
  canvas.addEventListener('webglcontextrestored', () => {
    if (!setUp(canvas.getContext('webgl2', attributes))) return;
    if (overlay) overlay.style.display = 'none';
    flat = null;
    changed();
  });

  return {
    // Whether the screen alone is to be handed over.
    scales: () => gl !== null && !gl.isContextLost(),
    // The canvas's pixels per CSS pixel on a display of `ratio` device
    // pixels per CSS pixel. A 2D canvas costs the browser by its size at
    // every frame, several times the program's own drawing at twice the
    // pixels per CSS pixel; there it has the pixels of one CSS pixel per
    // whole multiple, each shown as a square of device pixels, which is as
    // sharp as the display at the ratio's whole part.
    pixelRatio: ratio => (gl !== null && !gl.isContextLost() ? ratio : ratio / Math.max(1, Math.floor(ratio))),
    // The canvases the picture is shown on, for their CSS size.
    canvases: () => (overlay ? [canvas, overlay] : [canvas]),
    resize(width, height) {
      canvas.width = width;
      canvas.height = height;
      if (overlay) {
        overlay.width = width;
        overlay.height = height;
      }
    },
    // The screen's rows `firstRow`.. (`rows` of them) into the texture, then
    // the canvas's part (x, y, w, h) drawn from it.
    drawScaled(screen, firstRow, rows, x, y, w, h) {
      if (!this.scales()) return false;
      const bytes = Module.HEAPU8;
      if (textureWidth !== screen.width || textureHeight !== screen.height) {
        if (texture) gl.deleteTexture(texture);
        texture = gl.createTexture();
        gl.bindTexture(gl.TEXTURE_2D, texture);
        // Integer textures are read whole, never filtered.
        for (const [name, value] of [[gl.TEXTURE_MIN_FILTER, gl.NEAREST], [gl.TEXTURE_MAG_FILTER, gl.NEAREST]])
          gl.texParameteri(gl.TEXTURE_2D, name, value);
        gl.texStorage2D(gl.TEXTURE_2D, 1, gl.RGBA8UI, screen.width, screen.height);
        textureWidth = screen.width;
        textureHeight = screen.height;
        firstRow = 0;
        rows = screen.height;
      }
      if (rows > 0) {
        const start = screen.pointer + firstRow * screen.width * 4;
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, firstRow, screen.width, rows, gl.RGBA_INTEGER,
                         gl.UNSIGNED_BYTE, bytes.subarray(start, start + rows * screen.width * 4));
      }
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.scissor(x, canvas.height - y - h, w, h);
      gl.uniform2i(uniforms.screenSize, screen.width, screen.height);
      gl.uniform2i(uniforms.pictureSize, canvas.width, canvas.height);
      gl.drawArrays(gl.TRIANGLES, 0, 3);
      return true;
    },
    // The part (x, y, w, h) of a picture scaled by the program.
    put(pointer, width, height, x, y, w, h) {
      const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, width * height * 4);
      flatContext().putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    },
    // What the canvas shows, as RGBA rows from the top; for tests.
    image() {
      if (this.scales()) {
        const w = canvas.width, h = canvas.height;
        const upsideDown = new Uint8Array(w * h * 4);
        gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, upsideDown);
        const image = new ImageData(w, h);
        for (let row = 0; row < h; ++row)
          image.data.set(upsideDown.subarray((h - 1 - row) * w * 4, (h - row) * w * 4), row * w * 4);
        return image;
      }
      const c = flatContext().canvas;
      return flatContext().getImageData(0, 0, c.width, c.height);
    },
    // Which way the picture is drawn now; for tests and figures.
    kind: () => (gl !== null && !gl.isContextLost() ? 'webgl2' : '2d'),
  };
};
