/*
 * Collects the column and value pairs of one statement, each as a link object whose class follows
 * from the value's type: text, int or float. Links stay in the order of the insert calls, which is
 * the order the statement runners write them in. The where link is held apart from them.
 */
#include "store/db_info.h"

void DBInfo::insert(const std::string& column, const std::string& value) {
    links_.push_back(std::make_unique<SqlLinkText>(column, value));
}

void DBInfo::insert(const std::string& column, int value) {
    links_.push_back(std::make_unique<SqlLinkInt>(column, value));
}

void DBInfo::insert(const std::string& column, float value) {
    links_.push_back(std::make_unique<SqlLinkFloat>(column, value));
}

void DBInfo::inserWhere(const std::string& column, const std::string& value) {
    if (!where_) {
        setWhere(std::make_unique<SqlLinkText>(column, value));
    }
}

void DBInfo::inserWhere(const std::string& column, int value) {
    if (!where_) {
        setWhere(std::make_unique<SqlLinkInt>(column, value));
    }
}

void DBInfo::inserWhere(const std::string& column, float value) {
    if (!where_) {
        setWhere(std::make_unique<SqlLinkFloat>(column, value));
    }
}

void DBInfo::setWhere(std::unique_ptr<SqlLinkBase> link) {
    where_ = std::move(link);
}
