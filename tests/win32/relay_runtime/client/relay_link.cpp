#include "relay_link.h"

// In this order: winsock2.h before windows.h, bcrypt.h after it.
#include <winsock2.h>

#include <windows.h>

#include <bcrypt.h>

#include <cstdio>

#include "wide_text.h"
#include "wire_text.h"

namespace relay_client {
namespace {

constexpr UINT kSocketEvent = WM_APP + 7;
constexpr UINT_PTR kConnectTimer = 1;
constexpr UINT kConnectMs = 60000;
constexpr wchar_t kWindowClass[] = L"VeyraRelayLink";
constexpr wchar_t kRelayProgram[] = L"veyra-wine-relay";
constexpr wchar_t kTokenVariable[] = L"VEYRA_RELAY_TOKEN";

struct Link {
  HWND window = nullptr;
  SOCKET listener = INVALID_SOCKET;
  SOCKET peer = INVALID_SOCKET;  // the accepted connection, proven or not yet
  bool proven = false;
  std::string token;
  wire::LineReader reader;
  std::string waiting;  // lines sent before the relay proved its token
  LineHandler handler;
  std::string startError;  // why the one start failed
};
Link link;

HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&StartRelay), &module);
  return module;
}

std::wstring ModuleFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(ThisModule(), path, MAX_PATH);
  const std::wstring file(path, length);
  return file.substr(0, file.find_last_of(L'\\') + 1);
}

bool RandomToken(std::string* token) {
  unsigned char bytes[16];
  if (BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0) return false;
  static const char kHex[] = "0123456789abcdef";
  for (unsigned char byte : bytes) {
    *token += kHex[byte >> 4];
    *token += kHex[byte & 15];
  }
  return true;
}

void SendBytes(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const int count = send(link.peer, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
    if (count > 0) {
      sent += static_cast<std::size_t>(count);
      continue;
    }
    if (WSAGetLastError() != WSAEWOULDBLOCK) Fatal("the connection to the relay failed while sending");
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(link.peer, &writable);
    select(0, nullptr, &writable, nullptr, nullptr);
  }
}

void DropPeer() {
  closesocket(link.peer);
  link.peer = INVALID_SOCKET;
  link.reader = wire::LineReader();
}

// The first line must prove the token; then the link is the relay's alone.
void Dispatch(const std::string& line) {
  const Fields fields = wire::Fields(line);
  if (!link.proven) {
    if (fields.size() != 2 || fields[0] != "token" || fields[1] != link.token) {
      DropPeer();
      return;
    }
    link.proven = true;
    KillTimer(link.window, kConnectTimer);
    closesocket(link.listener);
    link.listener = INVALID_SOCKET;
    SendBytes(link.waiting);
    link.waiting.clear();
    return;
  }
  if (fields[0] == "fatal") Fatal("the relay: " + (fields.size() > 1 ? fields[1] : std::string()));
  link.handler(fields);
}

void Receive() {
  char buffer[65536];
  for (;;) {
    const int count = recv(link.peer, buffer, sizeof buffer, 0);
    if (count > 0) {
      link.reader.Add(buffer, static_cast<std::size_t>(count));
      continue;
    }
    if (count == 0 && link.proven) Fatal("the relay closed the connection");
    if (count < 0 && WSAGetLastError() == WSAEWOULDBLOCK) break;
    if (!link.proven) {
      DropPeer();
      return;
    }
    Fatal("the connection to the relay failed while receiving");
  }
  // Each line is taken before it runs: a handler that pumps may receive the next ones.
  for (std::string line; link.peer != INVALID_SOCKET && link.reader.Next(&line);) Dispatch(line);
}

void OnSocketEvent(SOCKET socket, WORD event) {
  if (event == FD_ACCEPT && socket == link.listener) {
    const SOCKET accepted = accept(link.listener, nullptr, nullptr);
    if (accepted == INVALID_SOCKET) return;
    if (link.peer != INVALID_SOCKET) {
      closesocket(accepted);  // one unproven connection at a time
      return;
    }
    link.peer = accepted;
    WSAAsyncSelect(link.peer, link.window, kSocketEvent, FD_READ | FD_CLOSE);
    return;
  }
  if (socket != link.peer) return;
  if (event == FD_READ || event == FD_CLOSE) Receive();
  if (event == FD_CLOSE && link.peer != INVALID_SOCKET) {
    if (link.proven) Fatal("the relay closed the connection");
    DropPeer();
  }
}

LRESULT CALLBACK LinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kSocketEvent) {
    OnSocketEvent(static_cast<SOCKET>(wParam), WSAGETSELECTEVENT(lParam));
    return 0;
  }
  if (message == WM_TIMER && wParam == kConnectTimer) {
    Fatal("the relay did not connect within " + std::to_string(kConnectMs / 1000) + " s");
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The relay is a Linux program beside this library; Wine runs it detached, with this process's
// environment turned into its Unix one. The port goes on its command line, the token in its
// environment, which other users cannot read.
bool StartRelayProcess(unsigned port, std::string* error) {
  const std::wstring program = ModuleFolder() + kRelayProgram;
  std::wstring command = L"\"" + program + L"\" " + std::to_wstring(port);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  SetEnvironmentVariableW(kTokenVariable, Wide(link.token).c_str());
  const BOOL started =
      CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
  const DWORD startError = GetLastError();
  SetEnvironmentVariableW(kTokenVariable, nullptr);
  if (!started) {
    *error = "cannot start " + Utf8(program) + " (" + std::to_string(startError) + ")";
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool Listen(std::string* error) {
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return *error = "no Winsock", false;
  link.listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system's choice, never a fixed port
  int length = sizeof address;
  if (link.listener == INVALID_SOCKET || bind(link.listener, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
      listen(link.listener, 4) || getsockname(link.listener, reinterpret_cast<sockaddr*>(&address), &length)) {
    *error = "cannot listen on the loopback interface (" + std::to_string(WSAGetLastError()) + ")";
    return false;
  }
  WSAAsyncSelect(link.listener, link.window, kSocketEvent, FD_ACCEPT);
  return StartRelayProcess(ntohs(address.sin_port), error);
}

}  // namespace

bool StartRelay(LineHandler handler, std::string* error) {
  if (link.window) return link.startError.empty() || (*error = link.startError, false);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &LinkProc;
  windowClass.hInstance = ThisModule();
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
  link.window =
      CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
  if (!link.window) return *error = "no message window", false;
  if (!RandomToken(&link.token)) return *error = "no random token", false;
  link.handler = std::move(handler);
  SetTimer(link.window, kConnectTimer, kConnectMs, nullptr);
  if (Listen(error)) return true;
  KillTimer(link.window, kConnectTimer);
  link.startError = *error;
  return false;
}

void Send(const Fields& fields) {
  const std::string line = wire::Line(fields);
  if (link.proven) {
    SendBytes(line);
  } else {
    link.waiting += line;
  }
}

void Fatal(const std::string& reason) {
  std::fprintf(stderr, "EmbeddedBrowserWebView (relay runtime): %s\n", reason.c_str());
  std::fflush(stderr);
  ExitProcess(3);
}

}  // namespace relay_client
