/*
 * Stands between SQLite and its "unix" VFS, and forwards each call to the real one unless a
 * counted step is chosen to fail. Open pairs every file that SQLite sees with a real file, and the
 * file methods find their way back through that pair. Write, Truncate, Sync and Delete share one
 * counter in SqliteFaultVfs, across all files; reads, locks and queries are not counted.
 */
#include "tests/support/sqlite_fault_vfs.h"

#include <cstddef>

namespace {

// A file of the real system, behind methods that may fail first.
struct FaultFile {
  // Has to be the first member: SQLite passes a pointer to it, which is cast back to the whole
  // FaultFile.
  sqlite3_file base;
  SqliteFaultVfs* faults;
  // Allocated apart, since the real VFS tells its file size only at run time.
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }
bool Fails(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->faults->Fails(); }

int Close(sqlite3_file* file) {
  // The real file has no methods if its open failed before setting them, and then there is nothing
  // to close. Its memory is freed either way.
  const int result = Real(file)->pMethods ? Real(file)->pMethods->xClose(Real(file)) : SQLITE_OK;
  sqlite3_free(Real(file));
  return result;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // A chosen failure returns before the real call, so nothing of that write reaches the file.
  return Fails(file) ? SQLITE_IOERR_WRITE : Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Fails(file) ? SQLITE_IOERR_TRUNCATE : Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  return Fails(file) ? SQLITE_IOERR_FSYNC : Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Version 1: no shared memory, so no write-ahead log, and every write goes through the methods above.
constexpr sqlite3_io_methods kMethods = {
    1,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The constructor puts the SqliteFaultVfs in pAppData, which is how these plain functions reach
// the counter.
SqliteFaultVfs& Faults(sqlite3_vfs* vfs) { return *static_cast<SqliteFaultVfs*>(vfs->pAppData); }
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) { return Faults(vfs).GetReal(); }

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* fault = reinterpret_cast<FaultFile*>(file);
  sqlite3_vfs* real = RealVfs(vfs);
  // SQLite calls xClose only on files that have methods. They stay null until the real open
  // succeeds, so every early return leaves a file that SQLite won't close.
  fault->base.pMethods = nullptr;
  fault->faults = &Faults(vfs);
  fault->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
  if (!fault->real) return SQLITE_NOMEM;
  // sqlite3_malloc doesn't clear memory, and Close tests this pointer even after a failed open.
  fault->real->pMethods = nullptr;
  const int result = real->xOpen(real, name, fault->real, flags, outFlags);
  if (result != SQLITE_OK) {
    // SQLite won't close this file, so the real one is closed and freed here.
    Close(file);
    return result;
  }
  fault->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
  // The file stays in place when this step is the one to fail.
  if (Faults(vfs).Fails()) return SQLITE_IOERR_DELETE;
  return RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDirectory);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) { return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds); }
int CurrentTime(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out);
}

}  // namespace

SqliteFaultVfs::SqliteFaultVfs() : real_(sqlite3_vfs_find("unix")) {
  // Version 2 is what makes SQLite use xCurrentTimeInt64. With version 1 it would call
  // xCurrentTime, which is left null.
  vfs_.iVersion = 2;
  // SQLite sets aside this many bytes for each file, and Open fills them.
  vfs_.szOsFile = sizeof(FaultFile);
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "faults";
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = Sleep;
  vfs_.xCurrentTimeInt64 = CurrentTime;
  vfs_.xGetLastError = GetLastError;
  // The 1 makes it the default VFS. SQLite keeps the address of vfs_, so the object must stay
  // where it is.
  sqlite3_vfs_register(&vfs_, 1);
}

SqliteFaultVfs::~SqliteFaultVfs() {
  // Connections opened through this VFS must be closed before, since their files point to this
  // object. The real VFS then becomes the default again.
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real_, 1);
}

void SqliteFaultVfs::FailAt(int n) {
  failAt_ = n;
  count_ = 0;
}
