-- The content-package downloader: kept across scenes once made. Its service object holds the server's
-- domain choice, the package records and the two game packages (mini-games, the Japanese restaurant)
-- with the queue that downloads them; the root carries the facade the screens talk to.
local T = require "kit.template"
local C = T.C

return T.template(T.object { "[下载器]",
  C.YumbriaDownloader {},
  T.object { "下载服务",
    C.DomainManager {},
    C["Pantrovia.DownGameData"] {},
    C.YumbriaLittleGamePackageDownload {},
    C.YumbriaJapaneseRestaurantPackageDownload {},
    -- Full names: the download kit of the product has types of the same short names.
    C["Pantrovia.GameDownloadManager"] {},
  },
})
