-- Which baked folders ship as which bundle, and which bundles make up each downloadable package.
--
-- A bundle takes every file below its folders (paths relative to the bake's output, or to `from` below it).
-- Built-in bundles (native) ship with the game; the others belong to a package and are packed with LZMA
-- for download.
-- A bundle with `per_language` becomes one bundle a language folder: name .. "/" .. language.
-- Asset paths are the files' paths (below `from` where it is given), lower-cased, after `prefix`.
-- Folders that hold nothing yet give no bundle, so a package holds whatever has been built for it.
local product = "pantrovia"
local audio = "audio_master/" .. product .. "/"
local project = "Assets/Yumbria/"
local clips = "cache/sound/clips"

return {
  version = 1,
  bundles = {
    -- The sounds: built in and kept loaded, so a decoded clip stays for the run. The sound bake writes the
    -- clips to a folder of its own that does not ship: these bundles are their only copy.
    { name = audio .. "bgm", from = clips, folders = { "audio/BGM" }, native = true, permanent = true },
    { name = audio .. "effect", from = clips, folders = { "audio/Effect" }, native = true, permanent = true },
    { name = audio .. "$voice", from = clips, folders = { "audio/Voice" }, per_language = true, native = true,
      permanent = true },

    -- The mini-games and their customers.
    { name = "littlegame/games", folders = { "littlegame" }, prefix = project, package = "littlegame" },
    { name = "littlegame/customers", folders = { "cast/customers/littlegame" }, prefix = project,
      package = "littlegame" },
    -- The Japanese restaurant (the Western one is built in) and its customers.
    { name = "japaneserestaurant/restaurant", folders = { "japaneserestaurant" }, prefix = project,
      package = "japaneserestaurant" },
    -- Its guests are read from the inn's folder: "Assets/Yumbria/japaneserestaurant/客人/...".
    { name = "japaneserestaurant/customers", from = "cast/customers", folders = { "japaneserestaurant" }, prefix = project,
      package = "japaneserestaurant" },
  },
  -- Every package, listed even while it holds nothing.
  packages = { "littlegame", "japaneserestaurant" },
}
