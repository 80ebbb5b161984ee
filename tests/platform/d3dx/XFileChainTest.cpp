// The X-file reader on long chains of references: a chain far deeper than any model is refused with a
// reason, without the reader running out of stack, and a chain within the limits reads and can be
// walked to its end.
#include <gtest/gtest.h>

#include <string>

#include "platform/d3dx/XFile.h"

namespace {

using plat::d3dx::XFile;
using plat::d3dx::XFileData;
using plat::d3dx::XFileEnumObject;

// `links` frames, each naming the next by reference, the last one empty.
std::string Chain(int links) {
    std::string s = "xof 0303txt 0032\n";
    s.reserve(static_cast<size_t>(links) * 26);
    for (int i = 0; i < links; ++i) {
        s += "Frame F" + std::to_string(i) + " { ";
        if (i + 1 < links) s += "{ F" + std::to_string(i + 1) + " } ";
        s += "}\n";
    }
    return s;
}

std::unique_ptr<XFileEnumObject> ReadChain(const std::string& bytes, plat::gpu::Result* result) {
    XFile xf;
    EXPECT_EQ(xf.RegisterTemplates(plat::d3dx::StandardTemplates(), plat::d3dx::StandardTemplatesSize()),
              plat::gpu::kOk);
    std::unique_ptr<XFileEnumObject> e;
    *result = xf.CreateEnumObject(bytes.data(), bytes.size(), &e);
    return e;
}

TEST(XFileReferenceChain, SeventyThousandLinksAreRefusedWithAReason) {
    const std::string text = Chain(70000);
    plat::gpu::Result r = plat::gpu::kOk;
    EXPECT_EQ(ReadChain(text, &r), nullptr);
    EXPECT_TRUE(plat::gpu::Failed(r));
    EXPECT_EQ(plat::d3dx::LastXParseError().reason, "references chained too deeply");
}

TEST(XFileReferenceChain, ChainsAroundTheLimit) {
    struct Case {
        int links;
        bool reads;
    };
    // The walk from the first frame meets every link; 1,024 steps is the deepest walk allowed.
    for (const Case c : {Case{2, true}, Case{1000, true}, Case{1024, true}, Case{1025, false}, Case{5000, false}}) {
        plat::gpu::Result r = plat::gpu::kOk;
        auto e = ReadChain(Chain(c.links), &r);
        EXPECT_EQ(e != nullptr, c.reads) << c.links << " links: " << plat::d3dx::LastXParseError().reason;
        if (!e) continue;
        ASSERT_EQ(e->GetChildren(), static_cast<size_t>(c.links));
        // Following the references from the first frame ends at the last one.
        const XFileData* o = e->GetChild(0);
        int steps = 0;
        while (o->GetChildren() == 1) {
            ASSERT_TRUE(o->IsReference(0));
            o = o->GetChild(0);
            ++steps;
        }
        EXPECT_EQ(steps, c.links - 1);
        EXPECT_EQ(o->Name(), "F" + std::to_string(c.links - 1));
    }
}

}  // namespace
