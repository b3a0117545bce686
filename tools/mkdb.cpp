// tarnel_mkdb SQL-FILE DB-FILE: creates DB-FILE from the SQL text when DB-FILE does not exist yet.
// An existing database is left exactly as it is, so a user's changes survive every rebuild.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tarnel_mkdb SQL-FILE DB-FILE\n";
        return 2;
    }
    const std::filesystem::path sqlPath = argv[1];
    const std::filesystem::path dbPath = argv[2];
    if (std::filesystem::exists(dbPath))
        return 0;

    std::ifstream in(sqlPath, std::ios::binary);
    if (!in) {
        std::cerr << "tarnel_mkdb: cannot read " << sqlPath << "\n";
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();

    std::filesystem::create_directories(dbPath.parent_path());
    const std::filesystem::path tmp = dbPath.string() + ".tmp";
    std::filesystem::remove(tmp);
    sqlite3* db = nullptr;
    int rc = sqlite3_open(tmp.string().c_str(), &db);
    char* err = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, ("BEGIN;" + sql.str() + ";COMMIT;").c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::cerr << "tarnel_mkdb: " << sqlPath << ": " << (err ? err : sqlite3_errmsg(db)) << "\n";
        sqlite3_free(err);
        sqlite3_close(db);
        std::filesystem::remove(tmp);
        return 1;
    }
    sqlite3_close(db);
    std::filesystem::rename(tmp, dbPath);
    return 0;
}
