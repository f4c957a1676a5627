#include "platform/core/WebMicrophonePermission.h"

#include "platform/core/Platform.h"

#include <emscripten.h>

namespace perico {

// The page keeps the browser's last answer (web/perico-pre.js); until there is one
// (its prompt still up) recording is not granted yet, and the editor asks again.
// The JavaScript inside EM_ASM is not C++: the formatter leaves it alone.
// clang-format off
bool WebMicrophonePermission::granted() {
    bool allowed = EM_ASM_INT({ return Module['pericoMicrophone'] === 'granted' ? 1 : 0; }) != 0;
    return allowed && platform_.microphone().canCapture();
}

void WebMicrophonePermission::request() {
    EM_ASM({
        if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) return;
        navigator.mediaDevices.getUserMedia({audio: true})
            .then(function(stream) { stream.getTracks().forEach(function(track) { track.stop(); }); })
            .catch(function() {});
    });
}
// clang-format on

} // namespace perico
