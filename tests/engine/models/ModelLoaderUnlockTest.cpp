// The model loader gives back every lock it takes on an X-file object's data: frames with their
// transform matrices, and animation keys of every kind, the refused and the cut ones among them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/VelaAnimation.h"
#include "engine/models/AnimasionSet.h"
#include "engine/models/CAnimationGroup.h"
#include "engine/models/CFrame.h"
#include "engine/models/CModelLoader.h"
#include "platform/d3dx/XFile.h"

namespace {

// Objects of the tree still locked, by template and name, for the failure message.
std::string LockedObjects(const plat::d3dx::XFileData& object) {
    std::string locked = object.IsLocked() ? object.Template().name + " '" + object.Name() + "'\n" : "";
    for (size_t i = 0; i < object.GetChildren(); ++i)
        if (!object.IsReference(i)) locked += LockedObjects(*object.GetChild(i));
    return locked;
}

TEST(ModelLoaderUnlock, NoDataObjectIsLeftLocked) {
    // The curves the keys become; left as the program's other cases may have started them.
    const bool curvesBefore = VelaAnimation::IsAllocated();
    ASSERT_TRUE(VelaAnimation::Initialize());
    const std::string identity =
        "1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0";
    const std::string matrix = "FrameTransformMatrix { " + identity + ";; }\n";
    const std::string frames = "Frame Root {\n" + matrix + "Frame Arm {\n" + matrix + "} }\n";
    const std::string keys =
        "AnimationKey { 0; 1; 5; 4; 1.0, 0.0, 0.0, 0.0;;; }\n"
        "AnimationKey { 2; 1; 40; 3; 8.0, 0.0, 0.0;;; }\n"
        "AnimationKey { 4; 1; 10; 16; " +
        identity + ";;; }\n";
    const std::string refused =
        "AnimationKey { 3; 1; 90; 3; 5.0, 5.0, 5.0;;; }\n"  // a type no key is read for
        "AnimationKey { 2; 1; 90; 2; 5.0, 5.0;;; }\n";      // shorter than its type
    const std::string text =
        "xof 0303txt 0032\n" + frames + "AnimationSet Go { Animation { { Arm }\n" + keys + refused + "} }\n";
    plat::d3dx::XFile xfile;
    ASSERT_EQ(xfile.RegisterTemplates(plat::d3dx::StandardTemplates(), plat::d3dx::StandardTemplatesSize()),
              plat::gpu::kOk);
    std::unique_ptr<plat::d3dx::XFileEnumObject> file;
    ASSERT_EQ(xfile.CreateEnumObject(text.data(), text.size(), &file), plat::gpu::kOk);
    ASSERT_EQ(file->GetChildren(), 2u);

    auto* loader = new LibModel::CModelLoader();
    auto* root = new LibModel::CFrame();
    auto* group = new LibModel::CAnimationGroup();
    EXPECT_TRUE(loader->LoadFrame(*file->GetChild(0), root));
    EXPECT_TRUE(loader->LoadAnimationSet(*file->GetChild(1), group));
    // The loader did read them: the child frame, and the keys up to the refused ones.
    EXPECT_EQ(root->GetChildFrameCount(), 1u);
    EXPECT_EQ(group->GetMaxTime(), 40u);
    for (size_t i = 0; i < file->GetChildren(); ++i) EXPECT_EQ(LockedObjects(*file->GetChild(i)), "");
    group->Release();
    root->Release();
    loader->Release();
    if (!curvesBefore) VelaAnimation::Uninitialize();
}

}  // namespace
