// A storage layer for tests that refuses writes on demand, as a full disk
// does: it wraps SQLite's own file system and answers SQLITE_FULL to every
// write while `FailingDisk::full` is set. Installing it makes it the default
// for every connection opened afterwards; the destructor puts the old one back.
#pragma once

#include <sqlite3.h>

#include <atomic>

namespace test {

// Registers a copy of SQLite's default VFS whose open call puts a small header in front of the
// real file. SQLite then calls the header's method table, which passes the calls on to the real
// file behind it, apart from writes and truncations while `full` is set. The flag is shared by all
// connections, so it can be switched while a database is open. SQLite keeps pointers into this
// object, so it must outlive the connections opened through it.
class FailingDisk {
public:
    // Static because the method table holds plain function pointers, which have no instance to
    // ask; atomic so that a test can flip it while another thread writes.
    static inline std::atomic<bool> full{false};

    FailingDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the real entry points for deleting, checking access and the like, so just
        // opening is diverted.
        vfs_ = *real_;
        vfs_.zName = "failing-disk";
        // SQLite allocates this many bytes per open file. Leaving out either part would let the
        // real VFS write past the end of the block.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        // `open` receives nothing but the VFS pointer and finds the real one through this field.
        vfs_.pAppData = real_;
        vfs_.xOpen = open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingDisk() {
        sqlite3_vfs_unregister(&vfs_);
        // After the default is unregistered SQLite picks some other VFS, so the old one is named
        // as default explicitly.
        sqlite3_vfs_register(real_, 1);
        // The flag outlives the object; left set, it would make the next FailingDisk start out
        // full.
        full = false;
    }
    // SQLite holds the address of `vfs_`, and a copy's destructor would reinstate the old default
    // while the first object is still in use.
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

private:
    // Our header, then the real file's own state right behind it.
    struct File {
        // Has to stay the first member: SQLite passes a pointer to it, and `self` casts that
        // pointer back to the whole File.
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return self(f)->real(); }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
        auto* real_vfs = static_cast<sqlite3_vfs*>(vfs->pAppData);
        File* file = self(f);
        // SQLite closes a file whose methods are set even if opening failed, so they stay null
        // until the real open has succeeded.
        file->base.pMethods = nullptr;
        const int rc = real_vfs->xOpen(real_vfs, name, file->real(), flags, out_flags);
        if (rc == SQLITE_OK && file->real()->pMethods) file->base.pMethods = &methods();
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        // Version 3 announces the shared-memory and memory-mapping entries as well, so the real
        // file must provide them.
        static const sqlite3_io_methods m = {
            3,
            [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
            [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); },
            [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                // Answers before the real file is touched, so a refused write leaves no partial
                // data behind.
                return full ? SQLITE_FULL : real(f)->pMethods->xWrite(real(f), b, n, o);
            },
            [](sqlite3_file* f, sqlite3_int64 s) { return full ? SQLITE_FULL : real(f)->pMethods->xTruncate(real(f), s); },
            [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); },
            [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); },
            [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); },
            [](sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); },
            [](sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); },
            [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
            [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
            [](sqlite3_file* f, int pg, int sz, int e, void volatile** p) {
                return real(f)->pMethods->xShmMap(real(f), pg, sz, e, p);
            },
            [](sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); },
            [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
            [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); },
            [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); },
            [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); },
        };
        return m;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace test
