#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/common/ky_string.h"

namespace KyC {

// Paths are UTF-8 everywhere, but on Windows std::filesystem and the streams read a std::string in the ANSI
// code page: so a path is made from its text, and spelt again, only through these. Elsewhere they copy the
// bytes. On Windows, text that is not UTF-8 makes an empty path, which names no file, and a name that UTF-8
// cannot spell comes back empty.
std::filesystem::path PathOfUtf8(std::string_view utf8);
std::string Utf8OfPath(const std::filesystem::path& path);         // with the system's separators
std::string GenericUtf8OfPath(const std::filesystem::path& path);  // with '/'
// Of a path in UTF-8: its file name without the extension, and the extension with its dot.
std::string StemOfUtf8(std::string_view utf8);
std::string ExtensionOfUtf8(std::string_view utf8);

// Files, and the folders that every scene in the process shares. A failure is reported to the platform.
class KyFile {
 public:
  // The engine's libraries are all linked into one module, so they share one folder.
  static KyString GetModulePath(const KyString& library);

  // Makes missing parents too. True also when the folder was there.
  static bool MkDir(const KyString& path);

  // Differs after the file was written again; 0 where there is no local file.
  static std::uint64_t GetVersion(const KyString& path);

  static std::optional<std::string> Read(const KyString& path);
  // Only a file on this machine, and without a word of a failure.
  static std::optional<std::string> ReadLocal(const KyString& path);
  // Makes missing folders. An existing file is replaced only once the new one is complete.
  static bool Write(const KyString& path, std::string_view bytes);

  // True also when there was no such file.
  static bool Delete(const KyString& path);
  // The folder and all that it holds. A link inside is removed, not followed; an empty path deletes nothing.
  static void RecurseDelete(const KyString& path);

  // Whether CAD drawings would bring their points. This engine reads no CAD files, so nothing asks.
  static void SetLoadCADPoint(bool load) { loadCadPoint_ = load; }
  static bool IsLoadCADPoint() { return loadCadPoint_; }

  static inline KyString m_strAppDataPath;
  static inline KyString m_strAppTempPath;
  static inline KyString m_strAppCachePath;
  static inline KyString m_strAppResourcePath;
  static inline bool m_bNetCacheUsing = false;

 private:
  static inline bool loadCadPoint_ = false;
};

}  // namespace KyC
