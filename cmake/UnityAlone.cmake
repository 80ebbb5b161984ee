# The library files compiled alone, not in a unity batch: each defines file-local names (in an
# anonymous namespace, static, or namespace-scope constants) that another file of its library defines
# too, and in one batch the two would collide or, worse, one file's call could pick the other's
# overload. Beside each file, the names it shares. Renaming a file's helpers lets it join a batch
# again; scripts/unity-clashes.py BUILD_FOLDER (run by the test unity_batches) finds the clashes.
set(NURIHA_UNITY_ALONE_engine_graphics
  engine/graphics/CSprite3D.cpp                # Coords, Vertex
  engine/graphics/CTextureManager.cpp          # NameSized
)
set(NURIHA_UNITY_ALONE_engine_models
  engine/models/CSkinMesh.cpp                  # LogRed
  engine/models/CStaticMesh.cpp                # LogRed
  engine/models/CVertexBuffer.cpp              # LogRed
)
set(NURIHA_UNITY_ALONE_game_bosses
  game/bosses/Boss_Hina02.cpp                  # SaveGameSlot, kPoseRows, kPoses, kVoiceFiles
  game/bosses/Boss_Lusha.cpp                   # Voice, kPoseRows, kPoses, kVoiceFiles
  game/bosses/cAsukaBoss.cpp                   # kPoseRows, kPoses, kVoiceFiles
  game/bosses/cTubakiBoss.cpp                  # kPoseRows, kPoses, kVoiceFiles
)
set(NURIHA_UNITY_ALONE_game_core
  game/core/cEffectObjectBase.cpp              # D, RandomAngle
  game/core/cEnemyObjectBase.cpp               # RandomAngle
  game/core/cGameCamera.cpp                    # RandomAngle
  game/core/cPlayer.cpp                        # RandomAngle
  game/core/cPlayerBulletKinds.cpp             # Random, Self, kKeep
  game/core/cPlayerDamage.cpp                  # Random
  game/core/cStageBase.cpp                     # White
  game/core/cStagePlayHud.cpp                  # Se
  game/core/cStageRoot.cpp                     # ReadI32
  game/core/cWorldMapDraw.cpp                  # kAdditive, kAlpha
)
set(NURIHA_UNITY_ALONE_game_frontend
  game/frontend/KeyConfig.cpp                  # Se
  game/frontend/cTitle.cpp                     # kDepth
)
set(NURIHA_UNITY_ALONE_game_objects
  game/objects/bossparts/DarkHina.cpp          # kPoses, kRestLength
  game/objects/bossparts/DarkLusha.cpp         # kPoses, kRestLength
  game/objects/bossparts/DarkTubaki.cpp        # Gather, kPoses, kRestLength
  game/objects/bossparts/EnemyBullet_OutMove.cpp # kReach
  game/objects/bullets/EnemyBullet_wind.cpp    # kReach
  game/objects/desert/SabakuSaboten.cpp        # kStep
  game/objects/midbosses/ChuubosuKimokuro.cpp  # kPattern
  game/objects/midbosses/ChuubosuSaboten.cpp   # kPattern
  game/objects/midbosses/ChuubosuSiroma.cpp    # kPattern
  game/objects/snow/Yukidama.cpp               # kGravity
  game/objects/snow/Yukinko.cpp                # kOrbShot
)
set(NURIHA_UNITY_ALONE_game_talk
  game/talk/EndingTalks.cpp                    # Open
  game/talk/EventTalkTexts.cpp                 # kMoon
  game/talk/Hina02TalkTexts.cpp                # kAfter, kBefore
  game/talk/Hina02Talks.cpp                    # Open
  game/talk/HinaTalkTexts.cpp                  # kAfter, kBefore
  game/talk/HinaTalks.cpp                      # LineFace, N
  game/talk/HitujiTalkTexts.cpp                # kAfter, kBefore
  game/talk/HitujiTalks.cpp                    # LineFace, N, kAfterFaces, kBeforeFaces
  game/talk/LushaTalkTexts.cpp                 # kAfter, kBefore
  game/talk/LushaTalks.cpp                     # LineFace, kAfterFaces, kBeforeFaces
  game/talk/TubakiTalkTexts.cpp                # kAfter, kAfter02, kBefore, kBefore02
  game/talk/TubakiTalks.cpp                    # LineFace, N, Say
  game/talk/cTalkSystem.cpp                    # N
)
set(NURIHA_UNITY_ALONE_platform
  platform/win/Headless.cpp                    # Env
  platform/win/WindowGeometry.cpp              # (X11's macros: None, Bool, Status, ...)
)
set(NURIHA_UNITY_ALONE_gamehost
  tools/gamehost/LateFightPlayer.cpp           # kFriction, kHalfHeight, kHurtRadius
  tools/gamehost/RoutePlayer.cpp               # Every, kFriction, kHalfHeight, kHurtRadius, kSwitchFrame
)
set(NURIHA_UNITY_ALONE_mkdatalib
  tools/mkdata/CastleArt.cpp                   # Halo
  tools/mkdata/DemoWorld1.cpp                  # Cast, kDoor, kHeart, kMoonSign, kSignLook0
  tools/mkdata/DemoWorld2.cpp                  # Shape, kHeart, kRailLift, kRailStartRight, kSignLook0
  tools/mkdata/DemoWorld3.cpp                  # Cast, kBack, kHeart, kMoonSign, kMusic, kSignLook0
  tools/mkdata/DemoWorld4.cpp                  # Cast, kBack, kHeart, kMoonSign, kMusic, kSignLook0
  tools/mkdata/DemoWorld5.cpp                  # Cast, kBack, kHeart, kMoonSign, kMusic, kSignLook4
  tools/mkdata/DemoWorld6.cpp                  # Cast, kBack, kHeart, kMoonSign, kMusic, kSignLook4
  tools/mkdata/DemoWorld7.cpp                  # Cast, Shape, kBack, kHeart, kMoonSign, kMusic, kSignLook4, kWhiteWizard
  tools/mkdata/DemoWorld8.cpp                  # Cast, kBack, kHeart, kMoonSign, kMusic, kSignLook4
  tools/mkdata/DemoWorldSelect.cpp             # Cast, kBack, kMusic, kSignLook0
  tools/mkdata/DesertSnowArt.cpp               # kIce
  tools/mkdata/GimmickArt.cpp                  # Clear, kInk
  tools/mkdata/MidBossArt.cpp                  # kInk
  tools/mkdata/SpawnedArt.cpp                  # kInk
  tools/mkdata/TalkImages.cpp                  # Frame, kInk
)
set(NURIHA_UNITY_ALONE_packlib
  tools/pack/PackWriter.cpp                    # Hex, kEntrySize, kNameField
)
