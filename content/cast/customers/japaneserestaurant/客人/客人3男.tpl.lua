-- 客人3男, a guest of the inn who comes with its package: the elephant in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人3男", "cast/customers/japaneserestaurant/elephant"))
