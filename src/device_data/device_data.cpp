// Device data record: identity, versions and settings of one headset.
