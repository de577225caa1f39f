/*
 * Opens a workspace file into the scene and saves the scene as one. Opening builds the whole
 * content before MoveInto runs, so a refusal is reported while the scene still has its own
 * content.
 */
#include <filesystem>

#include "engine/common/file.h"
#include "engine/globe/scene.h"
#include "engine/globe/workspace/workspace_file.h"
#include "platform/system.h"

namespace KyC {
namespace {

std::string FolderOf(const KyString& path) {
  const std::string folder = GenericUtf8OfPath(PathOfUtf8(path.Bytes()).parent_path());
  // A bare file name has no parent: "town.json" gives ".", while "maps/town.json" gives "maps".
  return folder.empty() ? "." : folder;
}

}  // namespace

bool Ky3DScene::OpenWorkSpace(const KyString& path) {
  try {
    const KyWorkSpaceOrigin origin = KyWorkSpaceOrigin::Folder(FolderOf(path));
    ReadWorkSpace(origin.Read(path.Bytes()), origin, dataManager_).MoveInto(*this);
    return true;
  } catch (const KyWorkSpaceRefusal& refusal) {
    Platform::Report("cannot open the workspace " + path.Bytes() + ": " + refusal.reason);
    return false;
  }
}

bool Ky3DScene::SaveAsWorkSpace(const KyString& path) {
  return KyFile::Write(path, WriteWorkSpace(*this, FolderOf(path)));
}

}  // namespace KyC
