#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/sql_link.h"

// The columns of one insert or update, and at most one where column. DBUtil::execInsert and
// DBUtil::execUpdate turn it into SQL text. Lives for one statement.
class DBInfo {
public:
    DBInfo() = default;
    DBInfo(const DBInfo&) = delete;
    DBInfo& operator=(const DBInfo&) = delete;

    void insert(const std::string& column, const std::string& value);
    void insert(const std::string& column, int value);
    void insert(const std::string& column, float value);

    // Sets the where column; once one is set, later calls change nothing.
    void inserWhere(const std::string& column, const std::string& value);
    void inserWhere(const std::string& column, int value);
    void inserWhere(const std::string& column, float value);

    const std::vector<std::unique_ptr<SqlLinkBase>>& getLinks() const { return links_; }
    // The where link, or null when there is none.
    SqlLinkBase* getWhere() const { return where_.get(); }

private:
    void setWhere(std::unique_ptr<SqlLinkBase> link);

    std::vector<std::unique_ptr<SqlLinkBase>> links_;
    std::unique_ptr<SqlLinkBase> where_;
};
