<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1, not painted</source>
        <translation>%1, রং করা হয়নি</translation>
    </message>
    <message>
        <source>%1, painted %2</source>
        <translation>%1, রং করা হয়েছে %2</translation>
    </message>
    <message>
        <source>Nothing is painted yet.</source>
        <translation>এখনো কিছু রং করা হয়নি।</translation>
    </message>
    <message>
        <source>very light</source>
        <translation>খুব হালকা</translation>
    </message>
    <message>
        <source>light</source>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>মাঝারি</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>very dark</source>
        <translation>খুব গাঢ়</translation>
    </message>
    <message>
        <source>white</source>
        <translation>সাদা</translation>
    </message>
    <message>
        <source>black</source>
        <translation>কালো</translation>
    </message>
    <message>
        <source>grey, %1</source>
        <translation>ধূসর, %1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>লাল</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>কমলা</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>হলদে সবুজ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>green-cyan</source>
        <translation>নীলচে সবুজ</translation>
    </message>
    <message>
        <source>blue-green</source>
        <translation>ফিরোজা</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>আকাশি নীল</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>নীল</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>নীলচে বেগুনি</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>বেগুনি</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>গোলাপি</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>বাদামি</translation>
    </message>
    <message>
        <source>No stars chosen</source>
        <translation>কোনো তারা দেওয়া হয়নি</translation>
    </message>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%2টির মধ্যে %1টি তারা</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>A place in a row the screen reader announces, as &quot;Offer 2 of 5&quot;.</extracomment>
        <translation>%3টির মধ্যে %2 নম্বর %1</translation>
    </message>
</context>
<context>
    <name>AccordionList</name>
    <message>
        <source>Expanded</source>
        <translation>খোলা আছে</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>বন্ধ আছে</translation>
    </message>
</context>
<context>
    <name>AmbassadorPage</name>
    <message>
        <source>My submitted leads</source>
        <translation>আমার জমা দেওয়া লিড</translation>
    </message>
    <message>
        <source>Submit a customer lead</source>
        <translation>গ্রাহকের তথ্য জমা দিন</translation>
    </message>
    <message>
        <source>Customer&apos;s name</source>
        <translation>গ্রাহকের নাম</translation>
    </message>
    <message>
        <source>Customer&apos;s phone number</source>
        <translation>গ্রাহকের ফোন নম্বর</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>District</source>
        <translation>জেলা</translation>
    </message>
    <message>
        <source>Thana</source>
        <translation>থানা</translation>
    </message>
    <message>
        <source>Service type</source>
        <translation>সার্ভিসের ধরন</translation>
    </message>
    <message>
        <source>What does the customer need?</source>
        <translation>গ্রাহকের কী দরকার?</translation>
    </message>
    <message>
        <source>Rooms, surfaces, when to call…</source>
        <translation>কোন ঘর, কোন দেয়াল, কখন ফোন করবেন…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>বিস্তারিত</translation>
    </message>
</context>
<context>
    <name>AppButton</name>
    <message>
        <source>Unavailable</source>
        <translation>এখন ব্যবহার করা যাবে না</translation>
    </message>
</context>
<context>
    <name>AppCheckBox</name>
    <message>
        <source>Unavailable</source>
        <translation>এখন ব্যবহার করা যাবে না</translation>
    </message>
</context>
<context>
    <name>AppHeader</name>
    <message>
        <source>Back</source>
        <translation>পেছনে যান</translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation>মেনু বন্ধ করুন</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>মেনু</translation>
    </message>
    <message>
        <source>Colour menu</source>
        <translation>রঙের মেনু</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>হোম</translation>
    </message>
</context>
<context>
    <name>AppSwitch</name>
    <message>
        <source>Unavailable</source>
        <translation>এখন ব্যবহার করা যাবে না</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>Loading offers…</source>
        <translation>অফার লোড হচ্ছে…</translation>
    </message>
    <message>
        <source>Tovira offers</source>
        <translation>Tovira-র অফার</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>অফার</translation>
    </message>
    <message>
        <source>Previous offer</source>
        <translation>আগের অফার</translation>
    </message>
    <message>
        <source>Next offer</source>
        <translation>পরের অফার</translation>
    </message>
</context>
<context>
    <name>BoundComboBox</name>
    <message>
        <source>Nothing chosen</source>
        <translation>কিছু বাছাই করা হয়নি</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>%1 ফিল্টার করুন</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 খুঁজুন</translation>
    </message>
    <message>
        <source>the list</source>
        <translation>তালিকায়</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>Colour Bank</source>
        <translation>কালার ব্যাংক</translation>
    </message>
    <message>
        <source>Painting with </source>
        <extracomment>A shade code follows, e.g. &quot;Painting with 1234-5&quot;.</extracomment>
        <translation>যে রঙে রং করছেন: </translation>
    </message>
    <message>
        <source>No shade chosen yet</source>
        <translation>এখনো কোনো শেড বাছাই করা হয়নি</translation>
    </message>
    <message>
        <source>My Shades</source>
        <translation>আমার শেড</translation>
    </message>
    <message>
        <source>Families</source>
        <translation>রঙের পরিবার</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Close colour menu</source>
        <translation>রঙের মেনু বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>ColorOfHappinessPage</name>
    <message>
        <source>1 shade</source>
        <extracomment>How many shades the colour bank shows; &quot;%1 shades&quot; is the count for more than one.</extracomment>
        <translation>১টি শেড</translation>
    </message>
    <message>
        <source>%1 shades</source>
        <translation>%1টি শেড</translation>
    </message>
    <message>
        <source>My Shades</source>
        <translation>আমার শেড</translation>
    </message>
</context>
<context>
    <name>ColorPickerPage</name>
    <message>
        <source>Take a photo or choose one, then tap any spot to see the five closest Tovira shades.</source>
        <translation>একটি ছবি তুলুন বা বাছাই করুন, তারপর যেকোনো জায়গায় ট্যাপ করে সবচেয়ে কাছাকাছি পাঁচটি Tovira শেড দেখুন।</translation>
    </message>
    <message>
        <source>Take a Photo</source>
        <translation>ছবি তুলুন</translation>
    </message>
    <message>
        <source>Choose from Gallery</source>
        <translation>গ্যালারি থেকে বাছাই করুন</translation>
    </message>
</context>
<context>
    <name>ComplaintsPage</name>
    <message>
        <source>Tell us what went wrong</source>
        <translation>কী সমস্যা হয়েছে, আমাদের জানান</translation>
    </message>
    <message>
        <source>Complaint type</source>
        <translation>অভিযোগের ধরন</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>বিস্তারিত</translation>
    </message>
    <message>
        <source>What happened, where and when…</source>
        <translation>কী হয়েছে, কোথায় ও কখন…</translation>
    </message>
    <message>
        <source>Prefer to talk to us? The hotline is free to call.</source>
        <translation>সরাসরি কথা বলতে চান? হটলাইনে কল করা সম্পূর্ণ ফ্রি।</translation>
    </message>
    <message>
        <source>Your complaints</source>
        <translation>আপনার অভিযোগসমূহ</translation>
    </message>
    <message>
        <source>We are looking into it; the answer will appear here.</source>
        <translation>আমরা বিষয়টি দেখছি; উত্তর এখানে দেখা যাবে।</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>নিষ্পন্ন</translation>
    </message>
    <message>
        <source>Tovira&apos;s answer: %1</source>
        <translation>Tovira-র উত্তর: %1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>Characters typed / the most allowed, e.g. &quot;12 / 500&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>DealerLocatorPage</name>
    <message>
        <source>Find a Tovira outlet near you</source>
        <translation>আপনার কাছের Tovira দোকান খুঁজুন</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>বিভাগ</translation>
    </message>
    <message>
        <source>District</source>
        <translation>জেলা</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>ডিলার</translation>
    </message>
    <message>
        <source>Experience Zone</source>
        <translation>এক্সপেরিয়েন্স জোন</translation>
    </message>
</context>
<context>
    <name>DocumentViewPage</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>পৃষ্ঠা %1 / %2</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>পুরোটা</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ছোট করে দেখুন</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>বড় করে দেখুন</translation>
    </message>
    <message>
        <source>Document pages</source>
        <translation>কাগজের পাতাগুলো</translation>
    </message>
</context>
<context>
    <name>ExpressPaintingPage</name>
    <message>
        <source>My works</source>
        <translation>আমার কাজগুলো</translation>
    </message>
    <message>
        <source>Latest requests</source>
        <translation>সাম্প্রতিক অনুরোধ</translation>
    </message>
    <message>
        <source>You have no service requests yet.</source>
        <translation>আপনার এখনো কোনো সার্ভিসের অনুরোধ নেই।</translation>
    </message>
    <message>
        <source>Request a service</source>
        <translation>সার্ভিসের অনুরোধ করুন</translation>
    </message>
    <message>
        <source>Questions about express painting</source>
        <translation>এক্সপ্রেস পেইন্টিং নিয়ে প্রশ্ন</translation>
    </message>
    <message>
        <source>Work </source>
        <extracomment>The work number follows, e.g. &quot;Work 10003&quot;.</extracomment>
        <translation>কাজ </translation>
    </message>
    <message>
        <source>Refresh works</source>
        <translation>কাজের তালিকা আবার লোড করুন</translation>
    </message>
    <message>
        <source>Work %1, %2</source>
        <translation>কাজ %1, %2</translation>
    </message>
    <message>
        <source>Shows the work&apos;s status</source>
        <translation>কাজের অবস্থা দেখায়</translation>
    </message>
    <message>
        <source>%1 work %2</source>
        <translation>কাজ %2-এর %1</translation>
    </message>
</context>
<context>
    <name>FAQPage</name>
    <message>
        <source>Frequently asked questions</source>
        <translation>সাধারণ প্রশ্নোত্তর</translation>
    </message>
    <message>
        <source>Still have a question? Our hotline is free to call.</source>
        <translation>আরও কিছু জানতে চান? আমাদের হটলাইনে কল করা সম্পূর্ণ ফ্রি।</translation>
    </message>
</context>
<context>
    <name>FPOTPPage</name>
    <message>
        <source>Verify your number</source>
        <translation>আপনার নম্বর যাচাই করুন</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>যাচাই করুন</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>ওয়ান-টাইম পাসওয়ার্ড (OTP)</translation>
    </message>
</context>
<context>
    <name>FPSuccessPage</name>
    <message>
        <source>Password changed</source>
        <translation>পাসওয়ার্ড বদলানো হয়েছে</translation>
    </message>
    <message>
        <source>Your password has been changed. Sign in with your new password.</source>
        <translation>আপনার পাসওয়ার্ড বদলানো হয়েছে। নতুন পাসওয়ার্ড দিয়ে সাইন ইন করুন।</translation>
    </message>
    <message>
        <source>Back to Sign In</source>
        <translation>সাইন ইনে ফিরে যান</translation>
    </message>
</context>
<context>
    <name>FamilyChip</name>
    <message>
        <source>Colour family</source>
        <translation>রঙের পরিবার</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordPage</name>
    <message>
        <source>Forgot your password?</source>
        <translation>পাসওয়ার্ড ভুলে গেছেন?</translation>
    </message>
    <message>
        <source>Type the mobile number you registered with. We will text you a one-time password.</source>
        <translation>যে মোবাইল নম্বর দিয়ে নিবন্ধন করেছিলেন সেটি লিখুন। আমরা আপনাকে একটি ওয়ান-টাইম পাসওয়ার্ড পাঠাব।</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>মোবাইল নম্বর</translation>
    </message>
    <message>
        <source>11 digits, e.g. 01712345678</source>
        <translation>১১ অঙ্কের, যেমন 01712345678</translation>
    </message>
    <message>
        <source>Send OTP</source>
        <translation>OTP পাঠান</translation>
    </message>
</context>
<context>
    <name>HotlineButton</name>
    <message>
        <source>Call Hotline  </source>
        <extracomment>A button; the hotline&apos;s phone number follows.</extracomment>
        <translation>হটলাইনে কল করুন  </translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Unavailable</source>
        <translation>এখন ব্যবহার করা যাবে না</translation>
    </message>
</context>
<context>
    <name>LandingPage</name>
    <message>
        <source>Hello, </source>
        <extracomment>The greeting on the home page; the user&apos;s name follows.</extracomment>
        <translation>স্বাগতম, </translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>স্বাগতম</translation>
    </message>
    <message>
        <source>Have a referral code? Use it here</source>
        <translation>রেফারেল কোড আছে? এখানে ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Unavailable: sign in first</source>
        <translation>এখন ব্যবহার করা যাবে না: আগে সাইন ইন করুন</translation>
    </message>
</context>
<context>
    <name>LoadingPanel</name>
    <message>
        <source>Please wait…</source>
        <translation>একটু অপেক্ষা করুন…</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>লোড হচ্ছে</translation>
    </message>
</context>
<context>
    <name>LoginOTPPage</name>
    <message>
        <source>Verify your number</source>
        <translation>আপনার নম্বর যাচাই করুন</translation>
    </message>
    <message>
        <source>Type the one-time password we have sent to your mobile number.</source>
        <translation>আপনার মোবাইলে পাঠানো ওয়ান-টাইম পাসওয়ার্ডটি লিখুন।</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>যাচাই করুন</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>ওয়ান-টাইম পাসওয়ার্ড (OTP)</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Welcome back</source>
        <translation>আবার স্বাগতম</translation>
    </message>
    <message>
        <source>Sign in with your mobile number</source>
        <translation>আপনার মোবাইল নম্বর দিয়ে সাইন ইন করুন</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>সাইন ইন</translation>
    </message>
    <message>
        <source>Mobile number (11 digits)</source>
        <translation>মোবাইল নম্বর (১১ অঙ্ক)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>আমাকে মনে রাখুন</translation>
    </message>
    <message>
        <source>Continue as Guest</source>
        <translation>অতিথি হিসেবে চালিয়ে যান</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>পাসওয়ার্ড ভুলে গেছেন?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>নতুন অ্যাকাউন্ট খুলুন</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>মোবাইল নম্বর</translation>
    </message>
</context>
<context>
    <name>LoyaltyPage</name>
    <message>
        <source>points</source>
        <translation>পয়েন্ট</translation>
    </message>
    <message>
        <source>Your referral code</source>
        <translation>আপনার রেফারেল কোড</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>শেয়ার</translation>
    </message>
    <message>
        <source>Benefits</source>
        <translation>সুবিধাসমূহ</translation>
    </message>
    <message>
        <source>Past activities</source>
        <translation>আগের কাজের হিসাব</translation>
    </message>
    <message>
        <source>Your finished jobs and the points they earned will show here.</source>
        <translation>আপনার শেষ হওয়া কাজ আর সেগুলো থেকে পাওয়া পয়েন্ট এখানে দেখা যাবে।</translation>
    </message>
    <message>
        <source> points</source>
        <extracomment>After the loyalty points a finished job earned, e.g. &quot;+120 points&quot;.</extracomment>
        <translation> পয়েন্ট</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>কাগজপত্র</translation>
    </message>
    <message>
        <source>Questions about the programme</source>
        <translation>প্রোগ্রাম নিয়ে প্রশ্ন</translation>
    </message>
    <message>
        <source>Activity documents</source>
        <translation>কাজের কাগজপত্র</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>আরও দেখুন</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Painting with %1</source>
        <translation>%1 দিয়ে রং করছেন</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Message</source>
        <translation>বার্তা</translation>
    </message>
</context>
<context>
    <name>MyShadesPage</name>
    <message>
        <source>No saved shades yet. Open any shade, in the Colour Bank or from a photo in the Colour Picker, and tap &quot;Save to My Shades&quot;.</source>
        <translation>এখনো কোনো শেড সেভ করা হয়নি। কালার ব্যাংক থেকে বা কালার পিকারে ছবি থেকে যেকোনো শেড খুলে &quot;আমার শেড-এ সেভ করুন&quot; চাপুন।</translation>
    </message>
    <message>
        <source>Tap a shade to see its card; press and hold to remove it.</source>
        <translation>শেডে ট্যাপ করে তার কার্ড দেখুন; সরাতে চেপে ধরে রাখুন।</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Shift</source>
        <translation>শিফট</translation>
    </message>
    <message>
        <source>More symbols</source>
        <translation>আরও চিহ্ন</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>চিহ্ন</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>অক্ষর</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>স্পেস</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>হয়ে গেছে</translation>
    </message>
</context>
<context>
    <name>PaintCalcDetailsPage</name>
    <message>
        <source>Products for your job</source>
        <translation>আপনার কাজের জন্য পণ্য</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>প্যাক</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>দাম</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
</context>
<context>
    <name>PaintCalculatorPage</name>
    <message>
        <source>Estimate the cost of your paint job</source>
        <translation>আপনার রঙের কাজের খরচের হিসাব করুন</translation>
    </message>
    <message>
        <source>Surface type</source>
        <translation>দেয়ালের ধরন</translation>
    </message>
    <message>
        <source>Surface condition</source>
        <translation>দেয়ালের অবস্থা</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>ব্র্যান্ড</translation>
    </message>
    <message>
        <source>Ceiling brand</source>
        <translation>সিলিংয়ের ব্র্যান্ড</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>প্যাকেজ</translation>
    </message>
    <message>
        <source>Floor area (sq ft)</source>
        <translation>মেঝের আয়তন (বর্গফুট)</translation>
    </message>
    <message>
        <source>Roof area (sq ft)</source>
        <translation>ছাদের আয়তন (বর্গফুট)</translation>
    </message>
    <message>
        <source>Number of floors</source>
        <translation>তলার সংখ্যা</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>দায়মুক্তি</translation>
    </message>
    <message>
        <source>Estimate the paint for your shades</source>
        <translation>আপনার শেডগুলোর রঙের হিসাব</translation>
    </message>
    <message>
        <source>Area (m²)</source>
        <translation>ক্ষেত্রফল (বর্গমিটার)</translation>
    </message>
    <message>
        <source>Area of %1 in square metres</source>
        <translation>%1-এর ক্ষেত্রফল, বর্গমিটারে</translation>
    </message>
    <message>
        <source>Book painters for this</source>
        <translation>এর জন্য রংমিস্ত্রি বুক করুন</translation>
    </message>
    <message>
        <source>Estimate something else</source>
        <translation>অন্য কিছুর হিসাব করুন</translation>
    </message>
</context>
<context>
    <name>PaintColorPage</name>
    <message>
        <source>Open the colours and pick a shade to paint with</source>
        <translation>রঙের তালিকা খুলে একটি শেড বেছে নিন</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>গাঢ়তা</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>কোমলতা</translation>
    </message>
    <message>
        <source>Fill range</source>
        <translation>ভরাটের পরিসর</translation>
    </message>
    <message>
        <source>Self overlay</source>
        <translation>নিজের ওপর রং</translation>
    </message>
    <message>
        <source>Blur edges</source>
        <translation>কিনারা নরম</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>মাস্ক</translation>
    </message>
    <message>
        <source>Invert mask</source>
        <translation>মাস্ক উল্টান</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ফিরিয়ে নিন</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>আবার করুন</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>সব মুছুন</translation>
    </message>
    <message>
        <source>Brush ▲</source>
        <translation>ব্রাশ ▲</translation>
    </message>
    <message>
        <source>Brush ▼</source>
        <translation>ব্রাশ ▼</translation>
    </message>
    <message>
        <source>Keep shading</source>
        <translation>ছায়া রাখুন</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>জুম</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>রং</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সেভ করুন</translation>
    </message>
    <message>
        <source>Pick surface</source>
        <translation>দেয়াল বাছুন</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>ব্রাশ</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Your wall photo</source>
        <translation>আপনার দেয়ালের ছবি</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>দেয়াল</translation>
    </message>
    <message>
        <source>Hide brush settings</source>
        <translation>ব্রাশের সেটিংস লুকান</translation>
    </message>
    <message>
        <source>Show brush settings</source>
        <translation>ব্রাশের সেটিংস দেখান</translation>
    </message>
    <message>
        <source>Describe my picture</source>
        <translation>আমার ছবির বর্ণনা শুনুন</translation>
    </message>
    <message>
        <source>Tovira</source>
        <translation>Tovira</translation>
    </message>
    <message>
        <source>%1, open shade card</source>
        <extracomment>A legend entry of the painted wall, e.g. &quot;CR2031 Creamy Linen, open shade card&quot;.</extracomment>
        <translation>%1, শেড কার্ড খুলুন</translation>
    </message>
    <message>
        <source>Estimate this</source>
        <translation>হিসাব করুন</translation>
    </message>
</context>
<context>
    <name>PayslipView</name>
    <message>
        <source>Documents</source>
        <translation>কাগজপত্র</translation>
    </message>
    <message>
        <source>No documents for this activity yet.</source>
        <translation>এই কাজের জন্য এখনো কোনো কাগজপত্র নেই।</translation>
    </message>
    <message>
        <source>Close payment slip</source>
        <translation>পে-স্লিপ বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>PhotoPickerView</name>
    <message>
        <source>Browse…</source>
        <translation>খুঁজুন…</translation>
    </message>
    <message>
        <source>No photos were found here.
Use “Browse…” to look in another folder.</source>
        <translation>এখানে কোনো ছবি পাওয়া যায়নি।
অন্য ফোল্ডারে দেখতে “খুঁজুন…” চাপুন।</translation>
    </message>
</context>
<context>
    <name>PickColorPage</name>
    <message>
        <source>Tap the photo to find its closest shades</source>
        <translation>কাছাকাছি শেড খুঁজতে ছবিতে ট্যাপ করুন</translation>
    </message>
    <message>
        <source>Closest shades</source>
        <translation>সবচেয়ে কাছের শেড</translation>
    </message>
    <message>
        <source>Closest shades appear here</source>
        <translation>কাছের শেডগুলো এখানে দেখা যাবে</translation>
    </message>
    <message>
        <source>Use another photo</source>
        <translation>অন্য ছবি নিন</translation>
    </message>
    <message>
        <source>Your colour</source>
        <translation>আপনার রং</translation>
    </message>
    <message>
        <source>Photo: tap a spot to find its closest shades</source>
        <translation>ছবি: কাছাকাছি শেড খুঁজতে যেকোনো জায়গায় ট্যাপ করুন</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This part of the app is on its way.</source>
        <translation>অ্যাপের এই অংশটি শিগগিরই আসছে।</translation>
    </message>
</context>
<context>
    <name>PresetImageEditPage</name>
    <message>
        <source>Colours</source>
        <translation>রং</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সেভ করুন</translation>
    </message>
    <message>
        <source>Pick a shade, then tap a wall to paint it</source>
        <translation>একটি শেড বেছে নিন, তারপর দেয়ালে ট্যাপ করে রং করুন</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Short: it shares the bar with two other buttons.</extracomment>
        <translation>আনডু</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Short: it shares the bar with two other buttons.</extracomment>
        <translation>রিডু</translation>
    </message>
    <message>
        <source>Reset room</source>
        <extracomment>Short: it shares the bar with two other buttons.</extracomment>
        <translation>রিসেট</translation>
    </message>
    <message>
        <source>Describe my picture</source>
        <translation>আমার ছবির বর্ণনা শুনুন</translation>
    </message>
    <message>
        <source>%1, open shade card</source>
        <extracomment>A legend entry of a painted room, e.g. &quot;Left wall — CR2031 Creamy Linen, open shade card&quot;.</extracomment>
        <translation>%1, শেড কার্ড খুলুন</translation>
    </message>
    <message>
        <source>Estimate this</source>
        <translation>হিসাব করুন</translation>
    </message>
</context>
<context>
    <name>Quellix</name>
    <message>
        <source>A Valid Phone Number is required!</source>
        <translation>একটি সঠিক ফোন নম্বর দিন!</translation>
    </message>
    <message>
        <source>A new code is on its way to your mobile number.</source>
        <translation>আপনার মোবাইলে নতুন একটি কোড পাঠানো হচ্ছে।</translation>
    </message>
    <message>
        <source>OTP Has been sent on your registered 
mobile number +88%1</source>
        <translation>আপনার নিবন্ধিত মোবাইল নম্বরে OTP পাঠানো হয়েছে
+88%1</translation>
    </message>
    <message>
        <source>OTP can&apos;t be empty</source>
        <translation>OTP খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>The OTP can only contain digits</source>
        <translation>OTP-তে শুধু সংখ্যা থাকতে পারে</translation>
    </message>
    <message>
        <source>Wrong OTP</source>
        <translation>OTP সঠিক নয়</translation>
    </message>
    <message>
        <source>All fields are required!</source>
        <translation>সবগুলো ঘর পূরণ করুন!</translation>
    </message>
    <message>
        <source>Invalid Phone Number. Phone Number must contain 11 digits</source>
        <translation>ফোন নম্বরটি সঠিক নয়। ফোন নম্বরে ১১টি অঙ্ক থাকতে হবে</translation>
    </message>
    <message>
        <source>Name can not be empty</source>
        <translation>নাম খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>Phone Number can not be empty</source>
        <translation>ফোন নম্বর খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>Phone Number must contain 11 digits</source>
        <translation>ফোন নম্বরে ১১টি অঙ্ক থাকতে হবে</translation>
    </message>
    <message>
        <source>Password can not be empty</source>
        <translation>পাসওয়ার্ড খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>Address can not be empty</source>
        <translation>ঠিকানা খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>Not A Valid Date of Birth</source>
        <translation>জন্মতারিখটি সঠিক নয়</translation>
    </message>
    <message>
        <source>You need to fill Date of birth!</source>
        <translation>জন্মতারিখ দিতে হবে!</translation>
    </message>
    <message>
        <source>Field Can&apos;t be empty</source>
        <translation>ঘরটি খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>Send the code again in %1 s</source>
        <extracomment>%1 counts down the seconds until a new code may be asked for.</extracomment>
        <translation>%1 সেকেন্ড পরে আবার কোড পাঠান</translation>
    </message>
    <message>
        <source>Send the code again</source>
        <translation>আবার কোড পাঠান</translation>
    </message>
    <message>
        <source>All the fields are required</source>
        <translation>সবগুলো ঘর পূরণ করুন</translation>
    </message>
    <message>
        <source>Passwords do not matches</source>
        <translation>দুটি পাসওয়ার্ড মিলছে না</translation>
    </message>
    <message>
        <source>Error Received</source>
        <translation>একটি সমস্যা হয়েছে</translation>
    </message>
    <message>
        <source>Loyalty Program</source>
        <translation>লয়্যালটি প্রোগ্রাম</translation>
    </message>
    <message>
        <source>Express Painting</source>
        <translation>এক্সপ্রেস পেইন্টিং</translation>
    </message>
    <message>
        <source>My Works</source>
        <translation>আমার কাজ</translation>
    </message>
    <message>
        <source>Paint Calculator</source>
        <translation>রঙের হিসাব</translation>
    </message>
    <message>
        <source>Colour Bank</source>
        <translation>কালার ব্যাংক</translation>
    </message>
    <message>
        <source>Colour Picker</source>
        <translation>কালার পিকার</translation>
    </message>
    <message>
        <source>Paint Your Wall</source>
        <translation>দেয়াল রং করে দেখুন</translation>
    </message>
    <message>
        <source>Preset Rooms</source>
        <translation>সাজানো ঘর</translation>
    </message>
    <message>
        <source>Dealer Locator</source>
        <translation>ডিলার খুঁজুন</translation>
    </message>
    <message>
        <source>Complaints</source>
        <translation>অভিযোগ</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>প্রশ্নোত্তর</translation>
    </message>
    <message>
        <source>Ambassador</source>
        <translation>অ্যাম্বাসেডর</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>হোম</translation>
    </message>
    <message>
        <source>Inspiration</source>
        <translation>অনুপ্রেরণা</translation>
    </message>
    <message>
        <source>Illusion</source>
        <translation>ইলিউশন</translation>
    </message>
    <message>
        <source>Questions and Answers</source>
        <translation>প্রশ্ন ও উত্তর</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>সাইন আউট</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>লগইন</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>নিবন্ধন</translation>
    </message>
    <message>
        <source>Verify Your Number</source>
        <translation>নম্বর যাচাই</translation>
    </message>
    <message>
        <source>Forgot Password</source>
        <translation>পাসওয়ার্ড ভুলে গেছেন</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>নতুন পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Password Changed</source>
        <translation>পাসওয়ার্ড বদলানো হয়েছে</translation>
    </message>
    <message>
        <source>Express Painting Service</source>
        <translation>এক্সপ্রেস পেইন্টিং সার্ভিস</translation>
    </message>
    <message>
        <source>My Express Painting</source>
        <translation>আমার এক্সপ্রেস পেইন্টিং</translation>
    </message>
    <message>
        <source>Status of Work</source>
        <translation>কাজের অবস্থা</translation>
    </message>
    <message>
        <source>Rate the Service</source>
        <translation>সার্ভিসের রেটিং দিন</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>কাগজ</translation>
    </message>
    <message>
        <source>Estimate Details</source>
        <translation>খরচের বিস্তারিত</translation>
    </message>
    <message>
        <source>My Shades</source>
        <translation>আমার শেড</translation>
    </message>
    <message>
        <source>Pick a Colour</source>
        <translation>রং বেছে নিন</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>ভিজুয়ালাইজার</translation>
    </message>
    <message>
        <source>Paint the Room</source>
        <translation>ঘর রং করুন</translation>
    </message>
    <message>
        <source>Ambassador Campaign</source>
        <translation>অ্যাম্বাসেডর ক্যাম্পেইন</translation>
    </message>
    <message>
        <source>Products Only</source>
        <translation>শুধু পণ্য</translation>
    </message>
    <message>
        <source>No shade code contains this text.</source>
        <translation>এই লেখা দিয়ে কোনো শেড কোড পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>This device cannot place calls. Please call the hotline &lt;color=yellow&gt;%1&lt;/color&gt; from your phone.</source>
        <translation>এই ডিভাইস থেকে কল করা যাচ্ছে না। অনুগ্রহ করে আপনার ফোন থেকে হটলাইন &lt;color=yellow&gt;%1&lt;/color&gt; নম্বরে কল করুন।</translation>
    </message>
    <message>
        <source>Failed to retrieve &lt;color=yellow&gt;Hotline Number&lt;/color&gt; from server</source>
        <translation>সার্ভার থেকে &lt;color=yellow&gt;হটলাইন নম্বর&lt;/color&gt; পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Please Enter A Referral Code</source>
        <translation>অনুগ্রহ করে একটি রেফারেল কোড লিখুন</translation>
    </message>
    <message>
        <source>Please log in to use a referral code</source>
        <translation>রেফারেল কোড ব্যবহার করতে অনুগ্রহ করে লগইন করুন</translation>
    </message>
    <message>
        <source>This referral code does not exist</source>
        <translation>এই রেফারেল কোডটি পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Referral code has been used successfully. You have received your gift. Check Loyalty Program for reward.</source>
        <translation>রেফারেল কোড সফলভাবে ব্যবহার হয়েছে। আপনার উপহার পেয়ে গেছেন। পুরস্কার দেখতে লয়্যালটি প্রোগ্রাম দেখুন।</translation>
    </message>
    <message>
        <source>Could not reach the server. Please check your connection and try again.</source>
        <translation>সার্ভারের সাথে যোগাযোগ করা যায়নি। ইন্টারনেট সংযোগ দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Are you Sure to Exit?</source>
        <translation>আপনি কি অ্যাপ থেকে বের হতে চান?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>না</translation>
    </message>
    <message>
        <source>No &lt;color=yellow&gt;%1&lt;/color&gt; data received from server</source>
        <translation>সার্ভার থেকে &lt;color=yellow&gt;%1&lt;/color&gt;-এর কোনো তথ্য আসেনি</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>হিসাব করুন</translation>
    </message>
    <message>
        <source>Floor area (sq ft)</source>
        <translation>মেঝের আয়তন (বর্গফুট)</translation>
    </message>
    <message>
        <source>Roof area (sq ft)</source>
        <translation>ছাদের আয়তন (বর্গফুট)</translation>
    </message>
    <message>
        <source>Number of floors</source>
        <translation>তলার সংখ্যা</translation>
    </message>
    <message>
        <source>Surface Condition</source>
        <translation>দেয়ালের অবস্থা</translation>
    </message>
    <message>
        <source>Surface Type</source>
        <translation>দেয়ালের ধরন</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>প্যাকেজ</translation>
    </message>
    <message>
        <source>brand</source>
        <translation>ব্র্যান্ড</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>প্রযোজ্য নয়</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>ব্র্যান্ড</translation>
    </message>
    <message>
        <source>Ceiling Brand</source>
        <translation>সিলিংয়ের ব্র্যান্ড</translation>
    </message>
    <message>
        <source>Please choose a &lt;color=yellow&gt;%1&lt;/color&gt; before calculating.</source>
        <translation>হিসাব করার আগে &lt;color=yellow&gt;%1&lt;/color&gt; বেছে নিন।</translation>
    </message>
    <message>
        <source>&lt;/color&gt;, a &lt;color=yellow&gt;</source>
        <extracomment>Joins the missing choices in &quot;Please choose a %1 before calculating.&quot;; keep the tags.</extracomment>
        <translation>&lt;/color&gt;, &lt;color=yellow&gt;</translation>
    </message>
    <message>
        <source>The estimated price is for products only, but may vary based on other factors.</source>
        <translation>আনুমানিক দামটি শুধু পণ্যের, অন্যান্য কারণে এটি কমবেশি হতে পারে।</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>খরচের হিসাব</translation>
    </message>
    <message>
        <source>Total Estimated cost of the service is %1 BDT only.</source>
        <extracomment>%1 is the amount; in Bengali it is shown with the taka sign (৳ ৩০,২৪০), so no currency word is needed.</extracomment>
        <translation>সার্ভিসের মোট আনুমানিক খরচ %1 মাত্র।</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>দায়মুক্তি</translation>
    </message>
    <message>
        <source>Disclaimer!%1</source>
        <translation>দায়মুক্তি!%1</translation>
    </message>
    <message>
        <source>Failed to Load Color Codes. Colors of happiness will not work!  
Error Code: %1</source>
        <translation>রঙের কোড লোড করা যায়নি। কালার ব্যাংক এখন কাজ করবে না।  
ত্রুটির কোড: %1</translation>
    </message>
    <message>
        <source>Failed to load User Color Codes. My shades will not work!  
Error Code: %1</source>
        <translation>আপনার সেভ করা রঙের কোড লোড করা যায়নি। আমার শেড এখন কাজ করবে না।  
ত্রুটির কোড: %1</translation>
    </message>
    <message>
        <source>Server returned &lt;color=yellow&gt;0&lt;/color&gt; color codes! Color of happiness will not work </source>
        <translation>সার্ভার থেকে &lt;color=yellow&gt;০&lt;/color&gt;টি রঙের কোড এসেছে! কালার ব্যাংক এখন কাজ করবে না </translation>
    </message>
    <message>
        <source>Please Login to see your saved shades.</source>
        <translation>সেভ করা শেড দেখতে অনুগ্রহ করে লগইন করুন।</translation>
    </message>
    <message>
        <source>Sample 5×5</source>
        <translation>৫×৫ নমুনা</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>একটি ছবি বেছে নিন</translation>
    </message>
    <message>
        <source>Couldn&apos;t load texture from %1</source>
        <translation>%1 থেকে ছবিটি খোলা যায়নি</translation>
    </message>
    <message>
        <source>Please allow the app to read your photos.</source>
        <translation>অনুগ্রহ করে অ্যাপকে আপনার ছবি দেখার অনুমতি দিন।</translation>
    </message>
    <message>
        <source>Please Login to Save your shades.</source>
        <translation>শেড সেভ করতে অনুগ্রহ করে লগইন করুন।</translation>
    </message>
    <message>
        <source>Color Saved To &lt;color=yellow&gt;My Shades&lt;/color&gt;</source>
        <translation>রংটি &lt;color=yellow&gt;আমার শেড&lt;/color&gt;-এ সেভ হয়েছে</translation>
    </message>
    <message>
        <source>same to the eye</source>
        <translation>চোখে একই রকম</translation>
    </message>
    <message>
        <source>very close</source>
        <translation>খুব কাছাকাছি</translation>
    </message>
    <message>
        <source>noticeably different</source>
        <translation>স্পষ্ট আলাদা</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>হয়েছে</translation>
    </message>
    <message>
        <source>No &lt;color=red&gt;District&lt;/color&gt; found for selected &lt;color=yellow&gt;Division&lt;/color&gt;</source>
        <translation>বাছাই করা &lt;color=yellow&gt;বিভাগে&lt;/color&gt; কোনো &lt;color=red&gt;জেলা&lt;/color&gt; পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>No &lt;color=red&gt;Thana&lt;/color&gt; found for selected &lt;color=yellow&gt;District&lt;/color&gt;</source>
        <translation>বাছাই করা &lt;color=yellow&gt;জেলায়&lt;/color&gt; কোনো &lt;color=red&gt;থানা&lt;/color&gt; পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>division</source>
        <extracomment>Put into &quot;Please select a %1&quot; and &quot;The list of %1s could not be loaded&quot;; lower case.</extracomment>
        <translation>বিভাগ</translation>
    </message>
    <message>
        <source>district</source>
        <translation>জেলা</translation>
    </message>
    <message>
        <source>thana</source>
        <translation>থানা</translation>
    </message>
    <message>
        <source>Please select a %1</source>
        <translation>অনুগ্রহ করে একটি %1 বেছে নিন</translation>
    </message>
    <message>
        <source>The list of &lt;color=yellow&gt;%1s&lt;/color&gt; could not be loaded. Please open the page again.</source>
        <translation>&lt;color=yellow&gt;%1&lt;/color&gt;-এর তালিকা লোড করা যায়নি। অনুগ্রহ করে পৃষ্ঠাটি আবার খুলুন।</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>No Data for Selected District</source>
        <translation>বাছাই করা জেলার কোনো তথ্য নেই</translation>
    </message>
    <message>
        <source>Critical Server Error! Failed to Retrieve &lt;color=yellow&gt;Divisions&lt;/color&gt; 
Error Code: &lt;color=red&gt;%1&lt;/color&gt;</source>
        <translation>সার্ভারে গুরুতর সমস্যা! &lt;color=yellow&gt;বিভাগের&lt;/color&gt; তালিকা পাওয়া যায়নি 
ত্রুটির কোড: &lt;color=red&gt;%1&lt;/color&gt;</translation>
    </message>
    <message>
        <source>Critical Server Error! Failed to Retrieve &lt;color=yellow&gt;Districts&lt;/color&gt; 
Error Code: &lt;color=red&gt;%1&lt;/color&gt;</source>
        <translation>সার্ভারে গুরুতর সমস্যা! &lt;color=yellow&gt;জেলার&lt;/color&gt; তালিকা পাওয়া যায়নি 
ত্রুটির কোড: &lt;color=red&gt;%1&lt;/color&gt;</translation>
    </message>
    <message>
        <source>Critical Server Error! Failed to retrieve &lt;color=yellow&gt;Thanas&lt;/color&gt;  
Error Code: &lt;color=red&gt;%1&lt;/color&gt;</source>
        <translation>সার্ভারে গুরুতর সমস্যা! &lt;color=yellow&gt;থানার&lt;/color&gt; তালিকা পাওয়া যায়নি  
ত্রুটির কোড: &lt;color=red&gt;%1&lt;/color&gt;</translation>
    </message>
    <message>
        <source>Submit Lead</source>
        <translation>লিড জমা দিন</translation>
    </message>
    <message>
        <source>Looking for a running campaign…</source>
        <translation>চলতি ক্যাম্পেইন খোঁজা হচ্ছে…</translation>
    </message>
    <message>
        <source>This Campaign is currently active. Redeem the campaign to get bonus points.</source>
        <translation>এই ক্যাম্পেইনটি এখন চলছে। বোনাস পয়েন্ট পেতে ক্যাম্পেইনে অংশ নিন।</translation>
    </message>
    <message>
        <source>There is no campaign on going currently. Please check again later</source>
        <translation>এই মুহূর্তে কোনো ক্যাম্পেইন চলছে না। অনুগ্রহ করে পরে আবার দেখুন</translation>
    </message>
    <message>
        <source>No Campaign Found</source>
        <translation>কোনো ক্যাম্পেইন নেই</translation>
    </message>
    <message>
        <source>No &lt;color=yellow&gt;District&lt;/color&gt; data received from server</source>
        <translation>সার্ভার থেকে &lt;color=yellow&gt;জেলার&lt;/color&gt; কোনো তথ্য আসেনি</translation>
    </message>
    <message>
        <source>Failed to get &lt;color=yellow&gt;Service Types&lt;/color&gt; %1</source>
        <translation>&lt;color=yellow&gt;সার্ভিসের ধরন&lt;/color&gt; পাওয়া যায়নি (%1)</translation>
    </message>
    <message>
        <source>Please select a service type</source>
        <translation>অনুগ্রহ করে সার্ভিসের ধরন বেছে নিন</translation>
    </message>
    <message>
        <source>Your Request has been accepted. Please wait for confirmation.</source>
        <translation>আপনার অনুরোধ গ্রহণ করা হয়েছে। নিশ্চিতকরণের জন্য একটু অপেক্ষা করুন।</translation>
    </message>
    <message>
        <source>Error while parsing error message</source>
        <translation>সার্ভারের উত্তর বোঝা যায়নি</translation>
    </message>
    <message>
        <source>The invitation with your referral code &lt;color=yellow&gt;%1&lt;/color&gt; has been copied to the clipboard.</source>
        <translation>আপনার রেফারেল কোড &lt;color=yellow&gt;%1&lt;/color&gt; সহ আমন্ত্রণটি কপি করা হয়েছে।</translation>
    </message>
    <message>
        <source>The download was interrupted</source>
        <translation>ডাউনলোড মাঝপথে থেমে গেছে</translation>
    </message>
    <message>
        <source>Critical Server Error!  
Error Code: &lt;color=red&gt;%1&lt;/color&gt;</source>
        <translation>সার্ভারে গুরুতর সমস্যা!  
ত্রুটির কোড: &lt;color=red&gt;%1&lt;/color&gt;</translation>
    </message>
    <message>
        <source>The album and file names must be plain names.</source>
        <translation>অ্যালবাম আর ফাইলের নাম সাধারণ নাম হতে হবে।</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>সেভ করার মতো কোনো ছবি নেই।</translation>
    </message>
    <message>
        <source>No app was found to open this link.</source>
        <translation>এই লিংকটি খোলার মতো কোনো অ্যাপ পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>This list could not be loaded.</source>
        <translation>তালিকাটি লোড করা যায়নি।</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>কল করুন</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ডাউনলোড</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>ব্রাউজারে খুলুন</translation>
    </message>
    <message>
        <source>Estimate %1</source>
        <translation>খরচের হিসাব %1</translation>
    </message>
    <message>
        <source>This device can not make phone calls. Please call &lt;color=yellow&gt;%1&lt;/color&gt;</source>
        <translation>এই ডিভাইস থেকে কল করা যাচ্ছে না। অনুগ্রহ করে &lt;color=yellow&gt;%1&lt;/color&gt; নম্বরে কল করুন</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>জমা দিন</translation>
    </message>
    <message>
        <source>Could not read the &lt;color=yellow&gt;Complaint Types&lt;/color&gt; sent by the server</source>
        <translation>সার্ভার থেকে আসা &lt;color=yellow&gt;অভিযোগের ধরন&lt;/color&gt; পড়া যায়নি</translation>
    </message>
    <message>
        <source>0 &lt;color=yellow&gt;Complaint Type&lt;/color&gt; data received from server</source>
        <translation>সার্ভার থেকে কোনো &lt;color=yellow&gt;অভিযোগের ধরন&lt;/color&gt; আসেনি</translation>
    </message>
    <message>
        <source>Please add complain details</source>
        <translation>অনুগ্রহ করে অভিযোগের বিস্তারিত লিখুন</translation>
    </message>
    <message>
        <source>Please select a &lt;color=yellow&gt;Complaint Type&lt;/color&gt;</source>
        <translation>অনুগ্রহ করে &lt;color=yellow&gt;অভিযোগের ধরন&lt;/color&gt; বেছে নিন</translation>
    </message>
    <message>
        <source>Your Complain has been submitted successfully.</source>
        <translation>আপনার অভিযোগ সফলভাবে জমা হয়েছে।</translation>
    </message>
    <message>
        <source>An Error Occured. Please Try Again.</source>
        <translation>একটি সমস্যা হয়েছে। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Saved file at %1</source>
        <translation>ফাইলটি সেভ হয়েছে: %1</translation>
    </message>
    <message>
        <source>Open with…</source>
        <translation>অন্য অ্যাপে…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>শেয়ার</translation>
    </message>
    <message>
        <source>The document has not been downloaded yet</source>
        <translation>কাগজটি এখনো ডাউনলোড হয়নি</translation>
    </message>
    <message>
        <source>This document can not be shown. Please download it again.</source>
        <translation>কাগজটি দেখানো যাচ্ছে না। অনুগ্রহ করে আবার ডাউনলোড করুন।</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>A button: rate the service of a finished work.</extracomment>
        <translation>রেটিং দিন</translation>
    </message>
    <message>
        <source>Download payslips</source>
        <translation>পে-স্লিপ ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Your Rating has been successfuly received. Thank you for using tovira quellix.</source>
        <translation>আপনার রেটিং পেয়েছি। Tovira Quellix ব্যবহার করার জন্য ধন্যবাদ।</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>সার্ভারে সমস্যা</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Browser</source>
        <extracomment>A button: opens the document in the web browser.</extracomment>
        <translation>ব্রাউজার</translation>
    </message>
    <message>
        <source>Critical Server Error! The document has a name that can not be saved</source>
        <translation>সার্ভারে গুরুতর সমস্যা! কাগজটির নাম দিয়ে এটি সেভ করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>Critical Server Error! No file found</source>
        <translation>সার্ভারে গুরুতর সমস্যা! কোনো ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>An error occured. Please try again</source>
        <translation>একটি সমস্যা হয়েছে। অনুগ্রহ করে আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Points to redeem must be a whole number</source>
        <translation>ব্যবহারের পয়েন্ট পূর্ণ সংখ্যায় লিখুন</translation>
    </message>
    <message>
        <source>Image Saved to gallery %1</source>
        <translation>ছবিটি গ্যালারিতে সেভ হয়েছে %1</translation>
    </message>
    <message>
        <source>You haven&apos;t Painted with any color to save.</source>
        <translation>সেভ করার আগে কোনো রং দিয়ে রং করুন।</translation>
    </message>
    <message>
        <source>Image Saved to gallery </source>
        <translation>ছবিটি গ্যালারিতে সেভ হয়েছে </translation>
    </message>
    <message>
        <source>Image was not saved</source>
        <translation>ছবিটি সেভ হয়নি</translation>
    </message>
    <message>
        <source>The painted layer could not be saved.</source>
        <translation>রং করা লেয়ারটি সেভ করা যায়নি।</translation>
    </message>
    <message>
        <source>Image Succesfully Saved!</source>
        <translation>ছবিটি সেভ হয়েছে!</translation>
    </message>
    <message>
        <source>Select a Photo</source>
        <translation>একটি ছবি বেছে নিন</translation>
    </message>
    <message>
        <source>This photo could not be opened.
&lt;color=yellow&gt;%1&lt;/color&gt;</source>
        <translation>ছবিটি খোলা যায়নি।
&lt;color=yellow&gt;%1&lt;/color&gt;</translation>
    </message>
    <message>
        <source>Take or choose a photo first.</source>
        <translation>আগে একটি ছবি তুলুন বা বেছে নিন।</translation>
    </message>
    <message>
        <source>Saved to the gallery album &lt;color=yellow&gt;Tovira&lt;/color&gt;.</source>
        <translation>গ্যালারির &lt;color=yellow&gt;Tovira&lt;/color&gt; অ্যালবামে সেভ হয়েছে।</translation>
    </message>
    <message>
        <source>The picture could not be saved.
%1</source>
        <translation>ছবিটি সেভ করা যায়নি।
%1</translation>
    </message>
    <message>
        <source>No camera was found on this device.</source>
        <translation>এই ডিভাইসে কোনো ক্যামেরা পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>The camera could not be started.</source>
        <translation>ক্যামেরা চালু করা যায়নি।</translation>
    </message>
    <message>
        <source>Keep shading</source>
        <translation>ছায়া রাখুন</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>জুম</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>পুরুষ</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>নারী</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>অন্যান্য</translation>
    </message>
    <message>
        <source>Living Room</source>
        <translation>বসার ঘর</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>শোবার ঘর</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>রান্নাঘর</translation>
    </message>
    <message>
        <source>House Front</source>
        <translation>বাড়ির সামনের দিক</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>অজানা কারণ</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>The space bar of the on-screen keyboard.</extracomment>
        <translation>স্পেস</translation>
    </message>
    <message>
        <source>Whites</source>
        <translation>সাদা</translation>
    </message>
    <message>
        <source>Creams</source>
        <translation>ক্রিম</translation>
    </message>
    <message>
        <source>Yellows</source>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>Oranges</source>
        <translation>কমলা</translation>
    </message>
    <message>
        <source>Reds</source>
        <translation>লাল</translation>
    </message>
    <message>
        <source>Pinks</source>
        <translation>গোলাপি</translation>
    </message>
    <message>
        <source>Violets</source>
        <translation>বেগুনি</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>নীল</translation>
    </message>
    <message>
        <source>Aquas</source>
        <translation>আকাশি-সবুজ</translation>
    </message>
    <message>
        <source>Greens</source>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>Earths</source>
        <translation>মাটির রং</translation>
    </message>
    <message>
        <source>Greys</source>
        <translation>ধূসর</translation>
    </message>
    <message>
        <source>Hi, I invite you to Enjoy tovira quellix. This is the quickest way to test tovira products and service requisition. Download the the app from Google Play Store or Apple App Store and Use the code -%1 to get bonus points.</source>
        <translation>আসসালামু আলাইকুম! Tovira Quellix অ্যাপটি ব্যবহার করে দেখুন। Tovira-র পণ্য দেখা আর সার্ভিসের অনুরোধ করার সবচেয়ে সহজ উপায় এটি। Google Play Store বা Apple App Store থেকে অ্যাপটি ডাউনলোড করুন, আর বোনাস পয়েন্ট পেতে -%1 কোডটি ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>%1 ফোল্ডারটি তৈরি করা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Estimated price is for products, application, and supervision, but may vary based on other factors.</source>
        <translation>আনুমানিক দামে পণ্য, রং করার কাজ আর তদারকি ধরা আছে; অন্যান্য কারণে এটি কমবেশি হতে পারে।</translation>
    </message>
    <message>
        <source>Estimated price is for application and supervision. Additional cost will be incurred for product purchase, and may vary based on other factors.</source>
        <translation>আনুমানিক দামে রং করার কাজ আর তদারকি ধরা আছে। পণ্য কেনার খরচ আলাদা লাগবে, আর অন্যান্য কারণে দাম কমবেশি হতে পারে।</translation>
    </message>
    <message>
        <source>Estimated price is for supervision only. Additional cost will be incurred for application by painters which will be Tk. 6 to Tk.8 per square feet, and for products separately, and may vary based on other factors.</source>
        <translation>আনুমানিক দামে শুধু তদারকি ধরা আছে। রংমিস্ত্রির কাজের জন্য প্রতি বর্গফুটে ৬ থেকে ৮ টাকা আর পণ্যের দাম আলাদা লাগবে, এবং অন্যান্য কারণে দাম কমবেশি হতে পারে।</translation>
    </message>
    <message>
        <source>You must Enter Details of Your Requirement</source>
        <translation>আপনার কী দরকার, তা বিস্তারিত লিখুন</translation>
    </message>
    <message>
        <source>Pick surface</source>
        <extracomment>A paint tool: tap a wall to paint the whole surface in the chosen shade.</extracomment>
        <translation>দেয়াল বাছুন</translation>
    </message>
    <message>
        <source>Balcony</source>
        <translation>বারান্দা</translation>
    </message>
    <message>
        <source>Children&apos;s Room</source>
        <translation>বাচ্চাদের ঘর</translation>
    </message>
    <message>
        <source>Back wall</source>
        <translation>পেছনের দেয়াল</translation>
    </message>
    <message>
        <source>Left wall</source>
        <translation>বাঁ দিকের দেয়াল</translation>
    </message>
    <message>
        <source>Right wall</source>
        <translation>ডান দিকের দেয়াল</translation>
    </message>
    <message>
        <source>Front wall</source>
        <translation>সামনের দেয়াল</translation>
    </message>
    <message>
        <source>Side wall</source>
        <translation>পাশের দেয়াল</translation>
    </message>
    <message>
        <source>End wall</source>
        <translation>শেষ মাথার দেয়াল</translation>
    </message>
    <message>
        <source>House wall</source>
        <translation>বাড়ির দেয়াল</translation>
    </message>
    <message>
        <source>Boundary wall</source>
        <translation>সীমানা দেয়াল</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>সিলিং</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>দরজা</translation>
    </message>
    <message>
        <source>Window frame</source>
        <translation>জানালার ফ্রেম</translation>
    </message>
    <message>
        <source>Window frames</source>
        <translation>জানালার ফ্রেমগুলো</translation>
    </message>
    <message>
        <source>Cabinets</source>
        <translation>কেবিনেট</translation>
    </message>
    <message>
        <source>Bookshelf</source>
        <translation>বইয়ের তাক</translation>
    </message>
    <message>
        <source>Grille</source>
        <translation>গ্রিল</translation>
    </message>
    <message>
        <source>Parapet</source>
        <translation>ছাদের রেলিং দেয়াল</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>গেট</translation>
    </message>
    <message>
        <source>Sunshades and bands</source>
        <translation>সানশেড ও বর্ডার</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>শেড</translation>
    </message>
    <message>
        <source>No shade matches this text.</source>
        <translation>এই লেখার সাথে মেলে এমন কোনো শেড নেই।</translation>
    </message>
    <message>
        <source>Search by code, name or colour</source>
        <translation>কোড, নাম বা রং দিয়ে খুঁজুন</translation>
    </message>
    <message>
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message>
        <source>Removed &lt;color=yellow&gt;%1&lt;/color&gt; from My Shades</source>
        <translation>&lt;color=yellow&gt;%1&lt;/color&gt; আমার শেড থেকে সরানো হয়েছে</translation>
    </message>
    <message>
        <source>Remove &lt;color=yellow&gt;%1&lt;/color&gt; from My Shades?</source>
        <translation>&lt;color=yellow&gt;%1&lt;/color&gt; কি আমার শেড থেকে সরিয়ে দিতে চান?</translation>
    </message>
    <message>
        <source>This spot is too dark to match reliably: try a spot in even daylight</source>
        <translation>এই জায়গাটি খুব অন্ধকার, তাই ঠিকমতো মেলানো যাচ্ছে না: দিনের সমান আলোয় থাকা কোনো জায়গা বেছে নিন</translation>
    </message>
    <message>
        <source>This spot is too bright to match reliably: try a spot in even daylight</source>
        <translation>এই জায়গাটি খুব উজ্জ্বল, তাই ঠিকমতো মেলানো যাচ্ছে না: দিনের সমান আলোয় থাকা কোনো জায়গা বেছে নিন</translation>
    </message>
    <message>
        <source>The Tovira shades have not arrived yet, so there is nothing to match. Check the connection: the shades appear here as soon as they arrive.</source>
        <translation>Tovira-র শেডগুলো এখনো এসে পৌঁছায়নি, তাই মেলানোর মতো কিছু নেই। ইন্টারনেট সংযোগটি দেখে নিন: শেডগুলো এলেই এখানে দেখা যাবে।</translation>
    </message>
    <message>
        <source>close</source>
        <translation>কাছাকাছি</translation>
    </message>
    <message>
        <source>different</source>
        <translation>আলাদা</translation>
    </message>
    <message>
        <source>Remove from My Shades</source>
        <translation>আমার শেড থেকে সরিয়ে দিন</translation>
    </message>
    <message>
        <source>Save to My Shades</source>
        <translation>আমার শেড-এ সেভ করুন</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>বিপরীত রং</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>কাছাকাছি রং</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>তিন রঙের জুটি</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>ফোল্ডারে দেখুন</translation>
    </message>
    <message>
        <source>The picture to share could not be read.</source>
        <translation>শেয়ার করার ছবিটি পড়া যায়নি।</translation>
    </message>
    <message>
        <source>There is no clipboard to share with.</source>
        <translation>শেয়ার করার জন্য কোনো ক্লিপবোর্ড নেই।</translation>
    </message>
    <message>
        <source>The picture is on the clipboard: paste it into a message or a chat.
It is saved as %1 in %2.</source>
        <translation>ছবিটি ক্লিপবোর্ডে আছে: কোনো মেসেজ বা চ্যাটে পেস্ট করে দিন।
এটি %2 ফোল্ডারে %1 নামে সেভ করা আছে।</translation>
    </message>
    <message>
        <source>This room could not be opened.</source>
        <translation>এই ঘরটি খোলা যায়নি।</translation>
    </message>
    <message>
        <source>Discard your painting?</source>
        <translation>আপনার রং করা ছবিটি কি মুছে ফেলবেন?</translation>
    </message>
    <message>
        <source>The document address is not valid</source>
        <translation>কাগজটির ঠিকানা সঠিক নয়</translation>
    </message>
    <message>
        <source>No connection. Check your internet and try again.</source>
        <translation>ইন্টারনেট সংযোগ নেই। আপনার ইন্টারনেট দেখে নিয়ে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The document could not be downloaded. Please try again later.</source>
        <translation>কাগজটি ডাউনলোড করা যায়নি। অনুগ্রহ করে কিছুক্ষণ পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The network did not deliver the document (it may ask you to sign in first). Please try again.</source>
        <translation>নেটওয়ার্ক থেকে কাগজটি আসেনি (হয়তো আগে সাইন ইন করতে বলছে)। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The download is taking too long. Check your internet and try again.</source>
        <translation>ডাউনলোড হতে অনেক সময় লাগছে। আপনার ইন্টারনেট দেখে নিয়ে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The document could not be saved on this phone.</source>
        <translation>কাগজটি এই ফোনে সেভ করা যায়নি।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>This code has expired. Send a new one.</source>
        <translation>এই কোডের মেয়াদ শেষ হয়ে গেছে। নতুন একটি কোড পাঠান।</translation>
    </message>
    <message>
        <source>Whether a campaign is running could not be checked. Please open the app again later.</source>
        <translation>এখন কোনো ক্যাম্পেইন চলছে কি না তা দেখা যায়নি। অনুগ্রহ করে কিছুক্ষণ পরে আবার অ্যাপটি খুলুন।</translation>
    </message>
    <message>
        <source>Your works could not be read. Please try again.</source>
        <translation>আপনার কাজের তথ্য পড়া যায়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The camera needs your permission. Allow it in the phone&apos;s settings, or choose a photo from the gallery.</source>
        <translation>ক্যামেরা চালাতে আপনার অনুমতি লাগবে। ফোনের সেটিংসে গিয়ে অনুমতি দিন, অথবা গ্যালারি থেকে একটি ছবি বেছে নিন।</translation>
    </message>
    <message>
        <source>This photo could not be opened. Please choose another one.</source>
        <translation>ছবিটি খোলা যায়নি। অনুগ্রহ করে অন্য একটি ছবি বেছে নিন।</translation>
    </message>
    <message>
        <source>RGB %1, %2, %3</source>
        <translation>RGB %1, %2, %3</translation>
    </message>
    <message>
        <source>LRV %1</source>
        <extracomment>The shade&apos;s light reflectance value, 0.0 to 100.0.</extracomment>
        <translation>LRV %1</translation>
    </message>
    <message>
        <source>Estimate the paint</source>
        <translation>রঙের হিসাব করুন</translation>
    </message>
    <message>
        <source>Please type the area of the &lt;color=yellow&gt;%1&lt;/color&gt;.</source>
        <translation>অনুগ্রহ করে &lt;color=yellow&gt;%1&lt;/color&gt;-এর ক্ষেত্রফল লিখুন।</translation>
    </message>
    <message>
        <source>Your request has been accepted, but its picture could not be sent.</source>
        <translation>আপনার অনুরোধ গৃহীত হয়েছে, কিন্তু এর ছবি পাঠানো যায়নি।</translation>
    </message>
    <message>
        <source>The picture could not be attached</source>
        <translation>ছবিটি সংযুক্ত করা যায়নি</translation>
    </message>
    <message>
        <source>Area (m²)</source>
        <translation>ক্ষেত্রফল (বর্গমিটার)</translation>
    </message>
    <message>
        <source>%1 L: %2, %3</source>
        <translation>%1 লিটার: %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>মোট: %1</translation>
    </message>
    <message>
        <source>Interior wall</source>
        <translation>ভেতরের দেয়াল</translation>
    </message>
    <message>
        <source>Exterior</source>
        <translation>বাইরের দেয়াল</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>দরজা-জানালা ও কাঠামো</translation>
    </message>
    <message>
        <source>Paint a surface with a shade first, then estimate it.</source>
        <translation>আগে একটি শেড দিয়ে কোনো অংশ রং করুন, তারপর হিসাব করুন।</translation>
    </message>
    <message>
        <source>Dining Room</source>
        <translation>খাবার ঘর</translation>
    </message>
    <message>
        <source>Shop Front</source>
        <translation>দোকানের সামনের দিক</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>শাটার</translation>
    </message>
    <message>
        <source>Signboard</source>
        <translation>সাইনবোর্ড</translation>
    </message>
</context>
<context>
    <name>ReferralCodeDialog</name>
    <message>
        <source>Use a referral code</source>
        <translation>রেফারেল কোড ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Enter the code a friend shared with you to receive your bonus points.</source>
        <translation>বোনাস পয়েন্ট পেতে বন্ধুর দেওয়া কোডটি লিখুন।</translation>
    </message>
    <message>
        <source>Referral code</source>
        <translation>রেফারেল কোড</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Use Code</source>
        <translation>কোড ব্যবহার করুন</translation>
    </message>
</context>
<context>
    <name>RegistrationPage</name>
    <message>
        <source>Create your account</source>
        <translation>আপনার অ্যাকাউন্ট খুলুন</translation>
    </message>
    <message>
        <source>We will text a one-time password to your mobile number.</source>
        <translation>আপনার মোবাইলে আমরা একটি ওয়ান-টাইম পাসওয়ার্ড পাঠাব।</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>নিবন্ধন করুন</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>পুরো নাম</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>মোবাইল নম্বর</translation>
    </message>
    <message>
        <source>11 digits, e.g. 01712345678</source>
        <translation>১১ অঙ্কের, যেমন 01712345678</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>বিভাগ</translation>
    </message>
    <message>
        <source>District</source>
        <translation>জেলা</translation>
    </message>
    <message>
        <source>Thana</source>
        <translation>থানা</translation>
    </message>
    <message>
        <source>E-mail (optional)</source>
        <translation>ই-মেইল (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>জন্মতারিখ</translation>
    </message>
    <message>
        <source>DD</source>
        <extracomment>Placeholder of the day of the date of birth (then month, then year).</extracomment>
        <translation>দিন</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>মাস</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>বছর</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>লিঙ্গ</translation>
    </message>
    <message>
        <source>I want to join the ambassador campaign</source>
        <translation>আমি অ্যাম্বাসেডর ক্যাম্পেইনে যোগ দিতে চাই</translation>
    </message>
    <message>
        <source>Already registered? Sign in</source>
        <translation>আগেই নিবন্ধন করেছেন? সাইন ইন করুন</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>জন্মের দিন</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>জন্মের মাস</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>জন্মের বছর</translation>
    </message>
</context>
<context>
    <name>ResetPassPage</name>
    <message>
        <source>Choose a new password</source>
        <translation>নতুন পাসওয়ার্ড দিন</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>নতুন পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Repeat the new password</source>
        <translation>নতুন পাসওয়ার্ডটি আবার লিখুন</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>পাসওয়ার্ড বদলান</translation>
    </message>
</context>
<context>
    <name>RetryPanel</name>
    <message>
        <source>Try again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Type part of the name</source>
        <translation>নামের কিছু অংশ লিখুন</translation>
    </message>
    <message>
        <source>Close search</source>
        <translation>খোঁজা বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>ServiceRatingPage</name>
    <message>
        <source>Work </source>
        <extracomment>The work number follows, e.g. &quot;Work 10003&quot;.</extracomment>
        <translation>কাজ </translation>
    </message>
    <message>
        <source>How did we do? Give each one to five stars.</source>
        <translation>আমাদের কাজ কেমন লাগল? প্রত্যেককে এক থেকে পাঁচ তারা দিন।</translation>
    </message>
    <message>
        <source>Colour consultant</source>
        <translation>কালার কনসালট্যান্ট</translation>
    </message>
    <message>
        <source>Painter</source>
        <translation>রংমিস্ত্রি</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>সার্ভিস</translation>
    </message>
    <message>
        <source>Payment slips</source>
        <translation>পে-স্লিপ</translation>
    </message>
    <message>
        <source>No payment slip for this work yet</source>
        <translation>এই কাজের এখনো কোনো পে-স্লিপ নেই</translation>
    </message>
</context>
<context>
    <name>ServiceRequisitionPage</name>
    <message>
        <source>Request a service</source>
        <translation>সার্ভিসের অনুরোধ করুন</translation>
    </message>
    <message>
        <source>Request Service</source>
        <translation>সার্ভিস চাই</translation>
    </message>
    <message>
        <source>Service type</source>
        <translation>সার্ভিসের ধরন</translation>
    </message>
    <message>
        <source>District</source>
        <translation>জেলা</translation>
    </message>
    <message>
        <source>Thana</source>
        <translation>থানা</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>ফোন নম্বর</translation>
    </message>
    <message>
        <source>Address of the work</source>
        <translation>কাজের ঠিকানা</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>আপনার কী দরকার?</translation>
    </message>
    <message>
        <source>Rooms, surfaces, colours, when it suits you…</source>
        <translation>কোন ঘর, কোন দেয়াল, কোন রং, কখন সুবিধা…</translation>
    </message>
    <message>
        <source>Redeem loyalty points</source>
        <translation>লয়্যালটি পয়েন্ট ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Points to redeem</source>
        <translation>কত পয়েন্ট ব্যবহার করবেন</translation>
    </message>
    <message>
        <source>Your painted picture</source>
        <translation>আপনার রং করা ছবি</translation>
    </message>
    <message>
        <source>Your painted picture goes with the request.</source>
        <translation>আপনার রং করা ছবিটি অনুরোধের সাথে যাবে।</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>ছবিটি সরান</translation>
    </message>
</context>
<context>
    <name>ShadeCardPage</name>
    <message>
        <source>Paint a wall with this</source>
        <translation>এই রঙে দেয়াল রং করে দেখুন</translation>
    </message>
    <message>
        <source>Estimate paint</source>
        <translation>রঙের হিসাব করুন</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>শেয়ার করুন</translation>
    </message>
    <message>
        <source>Similar shades</source>
        <translation>কাছাকাছি শেড</translation>
    </message>
    <message>
        <source>Goes well with</source>
        <translation>যে রঙের সাথে মানায়</translation>
    </message>
    <message>
        <source>Opens its card</source>
        <translation>শেডের কার্ড খোলে</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Numbers in English digits</source>
        <translation>সংখ্যা ইংরেজি অঙ্কে</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>মেনু</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>এখন ব্যবহার করা যাবে না</translation>
    </message>
    <message>
        <source>Larger text: %1%</source>
        <translation>বড় লেখা: %1%</translation>
    </message>
    <message>
        <source>Larger text</source>
        <translation>বড় লেখা</translation>
    </message>
</context>
<context>
    <name>SplashPage</name>
    <message>
        <source>Colours for every home</source>
        <translation>প্রতিটি ঘরের জন্য রং</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>সাইন ইন</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>নিবন্ধন করুন</translation>
    </message>
    <message>
        <source>Continue as Guest</source>
        <translation>অতিথি হিসেবে চালিয়ে যান</translation>
    </message>
</context>
<context>
    <name>StarRow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, 1 star</source>
        <translation>%1, ১টি তারা</translation>
    </message>
    <message>
        <source>%1, %2 stars</source>
        <translation>%1, %2টি তারা</translation>
    </message>
</context>
<context>
    <name>StatusOfWorkPage</name>
    <message>
        <source>Work </source>
        <extracomment>The work number follows, e.g. &quot;Work 10003&quot;.</extracomment>
        <translation>কাজ </translation>
    </message>
    <message>
        <source>1 lead</source>
        <extracomment>How many leads (jobs of one work order) are listed; &quot;%1 leads&quot; for more than one.</extracomment>
        <translation>১টি লিড</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>%1টি লিড</translation>
    </message>
    <message>
        <source>Colour consultant</source>
        <translation>কালার কনসালট্যান্ট</translation>
    </message>
    <message>
        <source>No estimate yet</source>
        <translation>এখনো খরচের হিসাব হয়নি</translation>
    </message>
    <message>
        <source>Refresh works</source>
        <translation>কাজের তালিকা আবার লোড করুন</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>%1-কে কল করুন</translation>
    </message>
    <message>
        <source>The painted picture of this work</source>
        <translation>এই কাজের রং করা ছবি</translation>
    </message>
</context>
<context>
    <name>VisualiserPage</name>
    <message>
        <source>Take a photo of your wall or choose one from your gallery, pick a Tovira shade and paint it with your finger.</source>
        <translation>আপনার দেয়ালের একটি ছবি তুলুন বা গ্যালারি থেকে বেছে নিন, একটি Tovira শেড বাছুন আর আঙুল দিয়ে রং করে দেখুন।</translation>
    </message>
    <message>
        <source>Take a Photo</source>
        <translation>ছবি তুলুন</translation>
    </message>
    <message>
        <source>Choose from Gallery</source>
        <translation>গ্যালারি থেকে বাছাই করুন</translation>
    </message>
    <message>
        <source>Try a Preset Room</source>
        <translation>সাজানো ঘরে রং করে দেখুন</translation>
    </message>
</context>
</TS>
