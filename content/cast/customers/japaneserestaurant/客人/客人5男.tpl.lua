-- 客人5男, a guest of the inn who comes with its package: the bear in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人5男", "cast/customers/japaneserestaurant/bear"))
