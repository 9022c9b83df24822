// Loaded by relative.html from its own folder: reports whether the page's relative picture came.
function report(picture) {
  if (window.chrome && window.chrome.webview) window.chrome.webview.postMessage('relative:script:' + picture);
}
