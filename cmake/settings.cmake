# Build settings: addresses and account values of the outside services.
# None of them is a secret; they are written into a generated header.
set(PELMIRA_STORE_URL "https://itunes.apple.com/app/id000000000" CACHE STRING "Store page address")
set(PELMIRA_REVIEW_URL "itms-apps://itunes.apple.com/app/id000000000?action=write-review" CACHE STRING "Store review page address")
set(PELMIRA_MAKER_URL "https://example.com/pelmira" CACHE STRING "Maker's web page address")
