/*
 * Implements a read-only COM stream over an open file. The stream keeps its own position: Read
 * passes it along as the offset and moves it on, while Seek just sets it. An aggregated
 * free-threaded marshaler lets other threads use the pointer directly, and NewFileStream must have
 * set it up before the stream is handed out, since QueryInterface relies on it. The stream owns
 * the file and closes it when destroyed.
 */
#include "browser/webview2/file_stream.h"

#include <objbase.h>

#include <atomic>
#include <new>

namespace webview2 {
namespace {

// IAgileObject: the marker of an object that any thread may call without marshaling.
constexpr GUID kAgileObjectIid{0x94ea2b94, 0xe9cc, 0x49e0, {0xc0, 0xff, 0xee, 0x64, 0xca, 0x8f, 0x5b, 0x90}};

class FileStream final : public IStream {
 public:
  FileStream(platform::File file, std::uint64_t size) : file_(file), size_(size) {}
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  // Passing this as the outer object makes the marshaler part of the stream's identity. The inner
  // pointer it returns is not counted in refs_, so the two do not keep each other alive.
  bool AggregateMarshaler() { return SUCCEEDED(CoCreateFreeThreadedMarshaler(this, &marshaler_)); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // The IMarshal handed out counts its references on this stream, being aggregated, so no AddRef
    // is needed here.
    if (iid == __uuidof(IMarshal)) return marshaler_->QueryInterface(iid, object);
    if (iid != __uuidof(IUnknown) && iid != __uuidof(ISequentialStream) && iid != __uuidof(IStream) &&
        iid != kAgileObjectIid) {
      return E_NOINTERFACE;
    }
    *object = static_cast<IStream*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The result is taken from the decrement itself; reading refs_ again could see another
    // thread's change or touch an object already deleted.
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  // Fewer bytes than asked (S_FALSE) only at the end of the file.
  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG bytes, ULONG* read) override {
    if (!buffer) return STG_E_INVALIDPOINTER;
    std::uint32_t got = 0;
    if (!platform::ReadFileBytesAt(file_, position_, buffer, bytes, &got)) return STG_E_READFAULT;
    // Moves by the bytes read, not those asked for: with 10 left, a request for 64 advances by 10
    // and returns S_FALSE.
    position_ += got;
    if (read) *read = got;
    return got == bytes ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }

  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* moved) override {
    std::int64_t base = 0;
    if (origin == STREAM_SEEK_CUR) {
      base = static_cast<std::int64_t>(position_.load());
    } else if (origin == STREAM_SEEK_END) {
      base = static_cast<std::int64_t>(size_);
    } else if (origin != STREAM_SEEK_SET) {
      return STG_E_INVALIDFUNCTION;
    }
    // From the end of a 100-byte file, a move of -10 gives 90 and one of -101 fails. A target
    // beyond the end is accepted, as COM streams allow.
    const std::int64_t target = base + move.QuadPart;
    if (target < 0) return STG_E_INVALIDFUNCTION;
    position_ = static_cast<std::uint64_t>(target);
    if (moved) moved->QuadPart = position_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }  // nothing is ever written
  HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  // Without a name: the stream has none to give.
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override {
    if (!stat) return STG_E_INVALIDPOINTER;
    *stat = STATSTG{};
    stat->type = STGTY_STREAM;
    // The size given at creation; it is not read again from the file.
    stat->cbSize.QuadPart = size_;
    stat->grfMode = STGM_READ | STGM_SHARE_DENY_NONE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

 private:
  // Private, so that the object ends through Release alone. The marshaler is null when its
  // creation failed.
  ~FileStream() {
    if (marshaler_) marshaler_->Release();
    platform::CloseFile(file_);
  }

  platform::File file_;
  std::uint64_t size_;
  // Starts at one: the reference NewFileStream gives its caller.
  std::atomic<ULONG> refs_{1};
  std::atomic<std::uint64_t> position_{0};
  IUnknown* marshaler_ = nullptr;
};

}  // namespace

IStream* NewFileStream(platform::File file, std::uint64_t size) {
  auto* stream = new (std::nothrow) FileStream(file, size);
  if (!stream) {
    // The file became ours with the call, so it is closed even though no stream exists to do it.
    platform::CloseFile(file);
    return nullptr;
  }
  if (!stream->AggregateMarshaler()) {
    // Drops the sole reference, and the destructor closes the file; closing it here too would do
    // so twice.
    stream->Release();
    return nullptr;
  }
  return stream;
}

}  // namespace webview2
