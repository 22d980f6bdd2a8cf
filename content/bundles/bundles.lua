-- Which baked folders ship as which bundle, and which bundles make up each downloadable package.
--
-- A bundle takes every file below its folders (paths relative to the bake's output). Built-in bundles
-- (native) ship with the game; the others belong to a package and are packed with LZMA for download.
-- A bundle with `per_language` becomes one bundle a language folder: name .. "/" .. language.
-- Asset paths are the files' paths, lower-cased, after `prefix`.
-- Folders that hold nothing yet give no bundle, so a package holds whatever has been built for it.
local product = "pantrovia"
local audio = "audio_master/" .. product .. "/"
local project = "Assets/Yumbria/"

return {
  version = 1,
  bundles = {
    -- The sounds: built in and kept loaded, so a decoded clip stays for the run.
    { name = audio .. "bgm", folders = { "audio/BGM" }, native = true, permanent = true },
    { name = audio .. "effect", folders = { "audio/Effect" }, native = true, permanent = true },
    { name = audio .. "$voice", folders = { "audio/Voice" }, per_language = true, native = true, permanent = true },

    -- The mini-games and their customers.
    { name = "littlegame/games", folders = { "littlegame" }, prefix = project, package = "littlegame" },
    { name = "littlegame/customers", folders = { "cast/customers/littlegame" }, prefix = project,
      package = "littlegame" },
    -- The Japanese restaurant (the Western one is built in) and its customers.
    { name = "japaneserestaurant/restaurant", folders = { "japanese" }, prefix = project,
      package = "japaneserestaurant" },
    { name = "japaneserestaurant/customers", folders = { "cast/customers/japaneserestaurant" }, prefix = project,
      package = "japaneserestaurant" },
  },
  -- Every package, listed even while it holds nothing.
  packages = { "littlegame", "japaneserestaurant" },
}
