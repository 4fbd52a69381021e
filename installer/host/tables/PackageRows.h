/*
 * Declares the script functions that query the package tree, each as a struct that is never
 * instantiated: its static members and the type of Run are all the table reads. PackageFamily
 * hands these rows to the table, which places them by number.
 */
#pragma once

#include "installer/host/tables/HostRows.h"

namespace kobold::host {

// Naming the type is enough here, since the handlers take it by reference.
struct HostContext;

// Queries of the package tree.
// Each function is one row (HostRows.h); its handler is defined in the family's source file.
namespace fn {

struct getTokenNumber {
    static constexpr HostName name = "getTokenNumber";
    // One name for s1 alone: the context is not a script parameter, and HostRows checks the count
    // at compile time.
    static constexpr auto parameters = Params("s1");
    static constexpr const char* meaning =
        "How many elements of the package carry the last step's name of the path s1 (e.g. \"xml.binfiles.file\").";
    static std::int32_t Run(HostContext& context, const std::string& s1);
};

struct getStringFromXML {
    static constexpr HostName name = "getStringFromXML";
    static constexpr auto parameters = Params("s1");
    static constexpr const char* meaning =
        "The package's value at the path s1, cut to 255 characters; empty when there is none.";
    static std::string Run(HostContext& context, const std::string& s1);
};

struct getFileSizeFromXML {
    static constexpr HostName name = "getFileSizeFromXML";
    static constexpr auto parameters = Params("s1");
    static constexpr const char* meaning =
        "The number of bytes of the package's value at the path s1.";
    // The int32_t result becomes the declared script type.
    static std::int32_t Run(HostContext& context, const std::string& s1);
};

}  // namespace fn

using PackageFamily = HostRows<HostFamily::Package,
    fn::getTokenNumber,
    fn::getStringFromXML,
    fn::getFileSizeFromXML>;

}  // namespace kobold::host
