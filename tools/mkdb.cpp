// tarnel_mkdb SQL-FILE DB-FILE [EARLIER-DB]: creates DB-FILE when it does not exist yet, as a copy
// of EARLIER-DB where that file exists (the database an earlier build's program ran with), else
// from the SQL text. An existing database is left exactly as it is, so a user's changes survive
// every rebuild.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{

// Fills the new database `db` from the SQL text; an empty text on success, else the reason.
std::string FromSql(sqlite3* db, const std::filesystem::path& sqlPath)
{
    std::ifstream in(sqlPath, std::ios::binary);
    if (!in)
        return "cannot read the file";
    std::stringstream sql;
    sql << in.rdbuf();
    char* err = nullptr;
    if (sqlite3_exec(db, ("BEGIN;" + sql.str() + ";COMMIT;").c_str(), nullptr, nullptr, &err) ==
        SQLITE_OK)
        return {};
    const std::string reason = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    return reason;
}

// Copies the database at `from` into the new database `db` through SQLite's backup, so a copy
// taken while another connection writes is still whole.
std::string FromEarlier(sqlite3* db, const std::filesystem::path& from)
{
    sqlite3* src = nullptr;
    std::string reason;
    if (sqlite3_open_v2(from.string().c_str(), &src, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        int rc = SQLITE_ERROR;
        if (sqlite3_backup* backup = sqlite3_backup_init(db, "main", src, "main")) {
            sqlite3_backup_step(backup, -1);
            rc = sqlite3_backup_finish(backup);
        }
        if (rc != SQLITE_OK)
            reason = sqlite3_errmsg(db);
    } else {
        reason = sqlite3_errmsg(src);
    }
    sqlite3_close(src);
    return reason;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: tarnel_mkdb SQL-FILE DB-FILE [EARLIER-DB]\n";
        return 2;
    }
    const std::filesystem::path sqlPath = argv[1];
    const std::filesystem::path dbPath = argv[2];
    if (std::filesystem::exists(dbPath))
        return 0;
    const bool copy = argc == 4 && std::filesystem::is_regular_file(argv[3]);
    const std::filesystem::path source = copy ? std::filesystem::path(argv[3]) : sqlPath;

    std::filesystem::create_directories(dbPath.parent_path());
    const std::filesystem::path tmp = dbPath.string() + ".tmp";
    std::filesystem::remove(tmp);
    sqlite3* db = nullptr;
    std::string reason;
    if (sqlite3_open(tmp.string().c_str(), &db) != SQLITE_OK)
        reason = sqlite3_errmsg(db);
    else
        reason = copy ? FromEarlier(db, source) : FromSql(db, source);
    sqlite3_close(db);
    if (!reason.empty()) {
        std::cerr << "tarnel_mkdb: " << source << ": " << reason << "\n";
        std::filesystem::remove(tmp);
        return 1;
    }
    std::filesystem::rename(tmp, dbPath);
    return 0;
}
