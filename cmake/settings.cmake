# Build settings: addresses and account values of the outside services.
# None of them is a secret; they are written into a generated header.
set(PELMIRA_STORE_URL "https://itunes.apple.com/app/id000000000" CACHE STRING "Store page address")
set(PELMIRA_REVIEW_URL "itms-apps://itunes.apple.com/app/id000000000?action=write-review" CACHE STRING "Store review page address")
set(PELMIRA_MAKER_URL "https://example.com/pelmira" CACHE STRING "Maker's web page address")

# Advertising account values (API keys: 40 lowercase hexadecimal characters; spots: 6 decimal digits).
set(PELMIRA_BANNER_API_KEY_1 "0000000000000000000000000000000000000b01" CACHE STRING "Banner view 1 API key")
set(PELMIRA_BANNER_SPOT_1 "100001" CACHE STRING "Banner view 1 spot id")
set(PELMIRA_BANNER_API_KEY_2 "0000000000000000000000000000000000000b02" CACHE STRING "Banner view 2 API key")
set(PELMIRA_BANNER_SPOT_2 "100002" CACHE STRING "Banner view 2 spot id")
set(PELMIRA_ICON_API_KEY_A "0000000000000000000000000000000000000a0a" CACHE STRING "Icon loaders A API key")
set(PELMIRA_ICON_SPOT_A "200001" CACHE STRING "Icon loaders A spot id")
set(PELMIRA_ICON_API_KEY_B "0000000000000000000000000000000000000a0b" CACHE STRING "Icon loaders B API key")
set(PELMIRA_ICON_SPOT_B "200002" CACHE STRING "Icon loaders B spot id")
set(PELMIRA_OFFER_WALL_SITE_ID "3001" CACHE STRING "Offer wall site id (4 digits)")
set(PELMIRA_INTERSTITIAL_PUBLISHER_ID "40001" CACHE STRING "Interstitial publisher id (5 digits)")
set(PELMIRA_INTERSTITIAL_MEDIA_ID "40002" CACHE STRING "Interstitial media id (5 digits)")
set(PELMIRA_INTERSTITIAL_SPOT_ID "400003" CACHE STRING "Interstitial spot id (6 digits)")
set(PELMIRA_DIALOG_AD_MEDIA_CODE "id000000000" CACHE STRING "Dialog advertisement media code (\"id\" + 9-digit store number)")

# Friend-ranking account (application id: 20 characters; key: 32 lowercase hexadecimal characters).
set(PELMIRA_RANKING_APP_ID "pelmira0000000000000" CACHE STRING "Friend-ranking application id")
set(PELMIRA_RANKING_APP_KEY "00000000000000000000000000000000" CACHE STRING "Friend-ranking application key")

# Credits page: five providers, each a name and a web address.
set(PELMIRA_CREDIT_1_NAME "SDL" CACHE STRING "Credit 1 name")
set(PELMIRA_CREDIT_1_URL "https://www.libsdl.org" CACHE STRING "Credit 1 web address")
set(PELMIRA_CREDIT_2_NAME "SQLite" CACHE STRING "Credit 2 name")
set(PELMIRA_CREDIT_2_URL "https://www.sqlite.org" CACHE STRING "Credit 2 web address")
set(PELMIRA_CREDIT_3_NAME "cairo" CACHE STRING "Credit 3 name")
set(PELMIRA_CREDIT_3_URL "https://www.cairographics.org" CACHE STRING "Credit 3 web address")
set(PELMIRA_CREDIT_4_NAME "LAME" CACHE STRING "Credit 4 name")
set(PELMIRA_CREDIT_4_URL "https://lame.sourceforge.io" CACHE STRING "Credit 4 web address")
set(PELMIRA_CREDIT_5_NAME "WenQuanYi" CACHE STRING "Credit 5 name")
set(PELMIRA_CREDIT_5_URL "http://wenq.org" CACHE STRING "Credit 5 web address")
